#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"
#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/scene/i_component_controller.hpp"
#include "pretend/core/scene/i_game_controller.hpp"
#include "ui/rest_clock.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
class RectTransform;
} // namespace platform
namespace Vantor::Serialization {
class GamePersisters;
}

namespace Vantor::Pretend {

class PtdObject;
class PtdPersister;
class PtdSystem;

// Drives the sticker scene: finds its pretend objects, owns the interaction controllers, delivers events,
// and saves and restores the objects.
class PtdGameController final : public platform::Component,
                                public Core::ISceneController,
                                public IGameController {
public:
    // Deliveries nested deeper than this are refused: a scene whose components answer each other forever
    // would otherwise overflow the stack.
    static constexpr int kMaxDeliveryDepth = 32;
    // Before a save the play runs on in steps of this length until nothing saveable is busy. The cap (20 s)
    // lies far past the longest fall, slide back onto the screen or respawn: it only ends the wait for what
    // never rests by itself, such as a sticker held by a finger.
    static constexpr float kSettleStep = 1.0f / 60.0f;
    static constexpr int kMaxSettleSteps = 1200;

    PtdGameController();
    ~PtdGameController() override;

    std::string_view TypeName() const override { return "PtdGameController"; }
    void VisitFields(platform::FieldVisitor& v) override;
    // The system may end the application while it is paused, so the arrangement is saved then.
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    platform::RectTransform* GetMainRoot() const override { return m_objectRoot; }
    void RetainComponent(IComponent& comp) override;
    void OnComponentProcessed(IComponentController& processor, IComponent& comp) override;
    void BeginComponentInteraction(PtdObject& obj) override;
    void ProcessComponentInteraction(PtdObject& obj) override;
    void BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) override;
    void ToScene(std::string_view sceneId) override;
    PtdObject* GetObjectById(std::string_view id) const override;
    std::vector<IDataProvider*> GetDataProviders() const override { return m_dataProviders.Live(); }
    void ForgetObject(PtdObject& obj) override;
    void ForgetComponent(IComponent& comp) override;
    bool IsResting() const override { return m_rest.IsResting(); }

    // Lets what is moving on its own come to rest, then writes the saveable objects into this scene's
    // record, then every save file.
    void Save();

    // The registered objects that are not leaving.
    std::vector<PtdObject*> GetObjects() const;
    // The interaction controllers in update order: collision, ground, destruction, layer, drawing.
    const std::vector<std::unique_ptr<IComponentController>>& GetControllers() const { return m_controllers; }
    platform::RectTransform* GetLayerGroup() const { return m_layerGroup; }

private:
    void InitObjectControllers();
    void InitObjects(Core::ISceneStarter& sceneStarter);
    void StartGame();
    void Load();
    void Register(PtdObject& obj);
    bool IsAnySaveableBusy() const;
    // Looping tweens come to rest when the rest clock says so, and play again on the next touch.
    void UpdateRest(float dt);
    void SettleBeforeSave();

    std::string m_screenId;
    UI::RestClock m_rest;
    platform::Node* m_mainScreen = nullptr;
    platform::RectTransform* m_objectRoot = nullptr;
    platform::RectTransform* m_layerGroup = nullptr;

    HeldList<PtdObject> m_objects;
    HeldList<PtdObject> m_saveableObjects;
    std::vector<std::unique_ptr<IComponentController>> m_controllers;
    HeldList<IDataProvider> m_dataProviders;
    PtdSystem* m_ptdSystem = nullptr;
    Serialization::GamePersisters* m_persisters = nullptr;
    PtdPersister* m_persister = nullptr;
    bool m_started = false;
    int m_deliveryDepth = 0;
    // A scene asked for during a delivery: left once the delivery is over, so what it changed is saved.
    std::string m_pendingScene;
};

} // namespace Vantor::Pretend
