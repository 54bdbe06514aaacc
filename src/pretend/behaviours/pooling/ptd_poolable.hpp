#pragma once

#include "pretend/behaviours/pooling/pool_item_data.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/events/sender_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Pretend {

// A fixed list of objects waiting at their starting places: each matching event releases the next one,
// and any of them that is destroyed goes back to its place and waits again. Which are out is saved.
// The run-out event is sent right after the last waiting object has been released, so the scene can
// show the pool empty as soon as it is.
class PtdPoolable final : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdPoolable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    // A destroyed item leaves the pool.
    void ForgetObject(PtdObject& obj) override;

    void ReleaseItem();
    const std::vector<PoolItemData>& GetItems() const { return m_items; }

private:
    std::vector<PoolableEv> m_poolEvs;
    std::vector<PoolItemData> m_items;
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;
    bool m_showOnStart = false;
    platform::SaveKey m_releaseKey{*this, "pool_release", "<id>",
                                   "one entry for each item out of the pool: its object id"};
};

} // namespace Vantor::Pretend
