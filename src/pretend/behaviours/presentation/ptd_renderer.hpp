#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <deque>
#include <string>
#include <vector>

namespace platform {
class Image;
class Node;
class RectTransform;
} // namespace platform

namespace Vantor::Pretend {

// Stamps a copy of its template wherever its owner is tapped, and hides every stamp on a flush. Hidden
// stamps are used again before new ones are made; at the cap the oldest stamp moves to the new place, so
// a long play never grows the scene without bound.
class PtdRenderer final : public PtdComponentActive {
public:
    static constexpr int kDefaultMaxStamps = 50;

    std::string_view TypeName() const override { return "PtdRenderer"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The stamps shown when the record was saved are shown again, oldest first.
    void OnLoaded() override;

    void OnTap(platform::Vector2 pos);
    void Flush();

    std::size_t GetShownCount() const { return m_showings.size(); }
    std::size_t GetStampCount() const { return m_showings.size() + m_renderers.size(); }

private:
    platform::Node* TakeStamp();
    // Puts a taken stamp into the parent area at its local position and shows it.
    void ShowStamp(platform::Node& stamp, platform::Vector2 local);
    void SaveShown() const;

    platform::Image* m_reference = nullptr;
    platform::RectTransform* m_parentArea = nullptr;
    std::vector<RendererEv> m_flushEvs;
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;
    int m_maxStamps = kDefaultMaxStamps;

    std::vector<platform::Node*> m_renderers;
    // Oldest first.
    std::deque<platform::Node*> m_showings;
    platform::SaveKey m_saveKey{
        *this, "stamp", "<id>",
        "one entry for each stamp shown, oldest first: its position, `x,y` in whole units"};
};

} // namespace Vantor::Pretend
