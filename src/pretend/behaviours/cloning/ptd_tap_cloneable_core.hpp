#pragma once

#include "platform/ui/image.hpp"
#include "pretend/behaviours/cloning/clone_pool.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
class Sprite;
} // namespace platform

namespace Vantor::Pretend {

class PtdTapCloneable;

// An event chooses a sprite; each tap on one of the target areas then drops a copy of it at the tapped
// point. Undo events hide the latest copy.
class PtdTapCloneableCore final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdTapCloneableCore"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The copies placed when the record was saved are placed again, oldest first.
    void OnLoaded() override;
    // Copies that lie on a destroyed object go with it; a destroyed target keeps its place in the list, so
    // that saved copies still name theirs by index.
    void ForgetObject(PtdObject& obj) override;
    void ForgetComponent(IComponent& comp) override;

    // Drops a copy of the selected sprite into area at a screen position.
    void ClonedOnTarget(platform::RectTransform& area, platform::Vector2 pos);

    const ClonePool& GetPool() const { return m_pool; }

private:
    void SaveShown() const;

    std::vector<PtdTapCloneable*> m_tapCloneable;
    platform::Image* m_reference = nullptr;
    std::vector<std::string> m_spriteFolders;
    int m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    BaseSenderEv m_spriteSelectedEv;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;

    ClonePool m_pool;
    std::shared_ptr<platform::Sprite> m_selectedSprite;
    float m_selectedMaxSize = 0.0f;
    float m_nativeSizeRatio = 0.0f;
    platform::SaveKey m_saveKey{
        *this, "clone", "<id>",
        "one entry for each copy shown, in the order shown: the index of the target it lies "
        "on, then the copy as its pool describes it"};
};

} // namespace Vantor::Pretend
