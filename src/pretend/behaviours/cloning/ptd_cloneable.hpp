#pragma once

#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "pretend/behaviours/cloning/clone_pool.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// An event names a sprite and a prepared copy shows it where the copy lies; undo events hide the latest.
class PtdCloneable final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdCloneable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The copies shown when the record was saved are shown again, oldest first.
    void OnLoaded() override;

    const ClonePool& GetPool() const { return m_pool; }

private:
    void SaveShown() const;

    platform::Image* m_reference = nullptr;
    platform::RectTransform* m_cloneArea = nullptr;
    std::vector<std::string> m_spriteFolders;
    int m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;
    ClonePool m_pool;
    platform::SaveKey m_saveKey{
        *this, "clone", "<id>",
        "one entry for each copy shown, in the order shown: the copy as its pool describes it"};
};

} // namespace Vantor::Pretend
