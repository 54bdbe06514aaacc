/*
 * Holds the declarations for a stack of pictures built from pooled copies. The pool owns the list
 * of what is shown, and GetStacking only passes that list on, so the stack has no second list to
 * keep in step. The gesture handler belongs to this component alone, and the stacker stays empty
 * until something fills it.
 */
#pragma once

#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "pretend/behaviours/alignment/c_stacker.hpp"
#include "pretend/behaviours/cloning/clone_pool.hpp"
#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "ui/gesture_handler.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Pretend {

// Each event adds a picture on top of a growing stack; a tap takes the oldest away and the rest glide
// down a slot.
class PtdStackCloner final : public PtdComponentActive, public IUpdateableComponent {
public:
    static constexpr float kMaxItemSide = 200.0f;
    static constexpr float kTravelTime = 0.2f;

    std::string_view TypeName() const override { return "PtdStackCloner"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // Handed out by reference: a caller that keeps it sees the stack change under it, and must not
    // hold it longer than this component lives.
    const std::vector<platform::Image*>& GetStacking() const { return m_pool.GetShown(); }

private:
    void AddItem(const std::string& spriteName);
    void OnTapped(platform::Vector2 pos);
    void Restack();

    platform::Image* m_creamRef = nullptr;
    int m_maxItem = 10;
    std::string m_spriteFolder;
    std::vector<BaseReceiverEv> m_cloneEvs;
    platform::RectTransform* m_creamContainer = nullptr;
    float m_spacing = -10.0f;

    ClonePool m_pool;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    // Code that reads it has to check for a value first. Declared after the pool, so it is
    // destroyed before the pool's copies are let go.
    std::optional<CStacker> m_stacker;
};

} // namespace Vantor::Pretend
