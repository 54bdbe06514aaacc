/*
 * Runs one pretend scene from loading to saving, updating the interaction controllers before the
 * objects in each frame. Initialisation has to come before the start, because it finds the
 * persister that loading reads from and saving writes to. Events reach the objects through
 * deliveries that may nest, and a scene change asked for inside one waits until the outermost has
 * ended. The object lists, the data providers and the controllers serve all these paths, so an
 * object or component that goes away is taken out of each of them.
 */
#include "pretend/core/scene/ptd_game_controller.hpp"

#include "core/game_persisters.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/controllers/ptd_collision_controller.hpp"
#include "pretend/core/controllers/ptd_destruction_controller.hpp"
#include "pretend/core/controllers/ptd_drawing_controller.hpp"
#include "pretend/core/controllers/ptd_ground_controller.hpp"
#include "pretend/core/controllers/ptd_layer_controller.hpp"
#include "pretend/core/ground/i_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/ptd_system.hpp"
#include "util/string_ext.hpp"

#include <algorithm>
#include <utility>

namespace Vantor::Pretend {

PtdGameController::PtdGameController() = default;
PtdGameController::~PtdGameController() = default;

// The screen id filled in here later selects this scene's record in the persister.
void PtdGameController::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_screenId", m_screenId);
    platform::Field(v, "m_mainScreen", m_mainScreen);
    platform::Field(v, "m_objectRoot", m_objectRoot);
    platform::Field(v, "m_layerGroup", m_layerGroup);
}

void PtdGameController::OnPause(bool paused) {
    // Before the start has finished the objects have not loaded their records, and saving then
    // would replace the stored arrangement with an unloaded one.
    if (paused && m_started) {
        Save();
    }
}

void PtdGameController::OnDestroy() {
    // The whole scene goes at once: every object, leaving or not, lets go of this controller.
    for (PtdObject* obj : m_objects.All()) {
        obj->ForgetGameController();
    }
    m_objects = {};
    m_saveableObjects = {};
}

// Each lookup may come back null, and the scene still runs: without a persister Load gives out
// blank records and Save does nothing.
void PtdGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Core::VantorEngine* engine = sceneStarter.GetEngine();
    if (engine != nullptr) {
        m_ptdSystem = engine->GetSystem<PtdSystem>();
        m_persisters = engine->GetSystem<Serialization::GamePersisters>();
    }
    // m_persister can be non-null only when m_persisters is, so Save tests just this one before
    // using both.
    m_persister = m_persisters != nullptr ? m_persisters->GetPersister<PtdPersister>() : nullptr;
    if (m_persister != nullptr) {
        m_persister->SetSceneData(m_screenId);
    }
}

// The controllers must exist before the objects are initialised, because RetainComponent offers a
// component only to the controllers present at that moment. m_started is set last, which keeps a
// pause from saving a half-started scene.
void PtdGameController::StartSceneController(Core::ISceneStarter& sceneStarter) {
    InitObjectControllers();
    InitObjects(sceneStarter);
    StartGame();
    m_started = true;
}

// Every loop over m_controllers runs front to back, so this order also decides who first sees an
// interaction begin or end, not just who updates first.
void PtdGameController::InitObjectControllers() {
    m_controllers.push_back(std::make_unique<PtdCollisionController>(*this));
    m_controllers.push_back(std::make_unique<PtdGroundController>(*this));
    m_controllers.push_back(std::make_unique<PtdDestructionController>(*this));
    m_controllers.push_back(std::make_unique<PtdLayerController>(m_layerGroup));
    m_controllers.push_back(std::make_unique<PtdDrawingController>());
}

void PtdGameController::InitObjects(Core::ISceneStarter& sceneStarter) {
    if (m_mainScreen == nullptr) {
        return;
    }
    // Setup and OnAwakeGame run before Register reads the object's id and its saveable flag.
    for (PtdObject* obj : m_mainScreen->GetComponentsInChildren<PtdObject>(true)) {
        obj->Setup();
        obj->OnAwakeGame();
        Register(*obj);
    }
    // A second pass, so that an object looking up another by name while it is initialised also
    // finds those that come later in the tree.
    m_objects.ForEach([this, &sceneStarter](PtdObject& obj) { obj.InitObject(sceneStarter, *this); });
}

void PtdGameController::Register(PtdObject& obj) {
    // Save records and lookups ignore letter case, so "Cat" and "cat" would share one record.
    if (GetObjectById(obj.GetObjectId()) != nullptr) {
        GetRuntime()->GetLog().Error("ptd object with game object name = " + obj.GetNode().GetName() +
                                     " already exists");
        // The first object keeps the name. The refused one has been set up, but it gets no
        // InitObject, record, update or event from this controller.
        return;
    }
    m_objects.Add(&obj);
    if (obj.GetIsSaveable()) {
        m_saveableObjects.Add(&obj);
    }
}

void PtdGameController::StartGame() {
    Load();
    for (const auto& controller : m_controllers) {
        controller->OnLoadGame();
    }
    // The objects start only after all records are in and the controllers have reacted to them.
    m_objects.ForEach([](PtdObject& obj) { obj.OnStartGame(); });
    for (const auto& controller : m_controllers) {
        controller->OnStartGame();
    }
}

void PtdGameController::Load() {
    m_saveableObjects.ForEach([this](PtdObject& obj) {
        const SaveObjectData* stored =
            m_persister != nullptr ? m_persister->GetObjectData(obj.GetObjectId()) : nullptr;
        // An object without a stored record still gets OnLoad, with a record made from its id
        // alone, so a first visit and a run without save files take the same path.
        obj.OnLoad(stored != nullptr ? *stored : SaveObjectData(obj.GetObjectId()));
    });
}

void PtdGameController::UpdateRest(float dt) {
    // Only the frame in which the clock reports a change does anything, so Rest and Wake are not
    // repeated while a state lasts.
    const UI::RestClock::Change change = m_rest.Update(GetRuntime()->GetInput(), dt);
    if (change == UI::RestClock::Change::None) {
        return;
    }
    m_objects.ForEach([change](PtdObject& obj) {
        if (change == UI::RestClock::Change::Rests) {
            obj.GetTweener().Rest();
        } else {
            obj.GetTweener().Wake();
        }
    });
}

void PtdGameController::UpdateSceneController(float dt) {
    UpdateRest(dt);
    for (const auto& controller : m_controllers) {
        controller->UpdateController(dt);
    }
    m_objects.ForEach([dt](PtdObject& obj) { obj.UpdateObject(dt); });
    // Read after the updates, so a save by key includes what this frame changed.
    if (GetRuntime()->GetInput().GetKeyDown(platform::Key::S)) {
        Save();
    }
}

void PtdGameController::RetainComponent(IComponent& comp) {
    // A component that also provides data is kept in both roles. The order of adding matters,
    // because GetProviderData takes the first answer.
    if (auto* provider = dynamic_cast<IDataProvider*>(&comp)) {
        m_dataProviders.Add(provider);
    }
    for (const auto& controller : m_controllers) {
        controller->RetainComponent(comp);
    }
}

void PtdGameController::OnComponentProcessed(IComponentController& processor, IComponent& comp) {
    for (const auto& controller : m_controllers) {
        if (controller.get() != &processor) {
            controller->OnProcessedComponent(comp);
        }
    }
}

void PtdGameController::BeginComponentInteraction(PtdObject& obj) {
    for (const auto& controller : m_controllers) {
        controller->BeginInteraction(obj);
    }
}

void PtdGameController::ProcessComponentInteraction(PtdObject& obj) {
    for (const auto& controller : m_controllers) {
        controller->ProcessInteraction(obj);
    }
}

void PtdGameController::BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) {
    if (!ev.IsSendable()) {
        return;
    }
    // The outermost delivery finds the depth at 0 and the 32nd nested one finds it at 31; the next
    // finds 32 and is dropped with a log entry.
    if (m_deliveryDepth >= kMaxDeliveryDepth) {
        GetRuntime()->GetLog().Error("pretend events nested deeper than " +
                                     std::to_string(kMaxDeliveryDepth) + ", dropped " + ev.ToString() +
                                     ", by " + senderOwner.GetObjectId());
        return;
    }
    ++m_deliveryDepth;
    m_objects.ForEach([&senderOwner, &ev](PtdObject& obj) {
        // The sender is tested first, so its own object gets Internal whatever IsSibling would say
        // about it.
        const EventScope scope = &obj == &senderOwner         ? EventScope::Internal
                                 : obj.IsSibling(senderOwner) ? EventScope::Sibling
                                                              : EventScope::Global;
        obj.OnReceiveEvent(ev, scope);
    });
    --m_deliveryDepth;
    // Only the outermost delivery gets here with depth 0. The pending name is emptied before the
    // call, because saving runs the play on and may deliver events, whose end would otherwise
    // start the same change again.
    if (m_deliveryDepth == 0 && !m_pendingScene.empty()) {
        ToScene(std::exchange(m_pendingScene, {}));
    }
}

void PtdGameController::ToScene(std::string_view sceneId) {
    if (m_deliveryDepth > 0) {
        // A later request in the same delivery replaces an earlier one, and the veto is asked only
        // when the change is carried out.
        m_pendingScene = sceneId;
        return;
    }
    if (m_ptdSystem != nullptr && !m_ptdSystem->CanOpenScene(sceneId)) {
        return;
    }
    // Saving comes before OnExitGame because settling still needs the controllers to update.
    Save();
    for (const auto& controller : m_controllers) {
        controller->OnExitGame();
    }
    static_cast<void>(GetRuntime()->LoadScene(sceneId)); // the runtime logs a scene that cannot load
}

std::vector<PtdObject*> PtdGameController::GetObjects() const {
    return m_objects.Live();
}

PtdObject* PtdGameController::GetObjectById(std::string_view id) const {
    // Objects that are leaving are not found, so Register no longer counts their names as taken.
    for (PtdObject* obj : m_objects.Live()) {
        if (StringExt::IsEqual(obj->GetObjectId(), id)) {
            return obj;
        }
    }
    return nullptr;
}

void PtdGameController::ForgetObject(PtdObject& obj) {
    m_objects.Forget(&obj);
    m_saveableObjects.Forget(&obj);
    for (const auto& controller : m_controllers) {
        controller->ForgetObject(obj);
    }
    // A logical child whose node lies elsewhere stays, free.
    for (PtdObject* other : m_objects.All()) {
        // The loop covers leaving objects too, since they may also still refer to obj.
        if (other->GetParent() == &obj) {
            other->SetParent(nullptr);
        }
        other->ForgetInComponents(obj);
    }
}

void PtdGameController::ForgetComponent(IComponent& comp) {
    m_dataProviders.Forget(comp);
    for (const auto& controller : m_controllers) {
        controller->ForgetComponent(comp);
    }
    for (PtdObject* other : m_objects.All()) {
        other->ForgetInComponents(comp);
    }
}

bool PtdGameController::IsAnySaveableBusy() const {
    const std::vector<PtdObject*> saveables = m_saveableObjects.Live();
    return std::any_of(saveables.begin(), saveables.end(), [](const PtdObject* obj) {
        // An object without a gravity component is judged by its action flag alone.
        const IGravityable* gravityable = obj->GetComponentSystem().GetComponent<IGravityable>();
        return obj->GetIsInAction() || (gravityable != nullptr && gravityable->GetShouldFall());
    });
}

void PtdGameController::SettleBeforeSave() {
    // What is falling, gliding onto a spot or being swallowed is saved where it comes to rest, not in
    // mid-air: the play runs on in fixed steps until nothing saveable is busy.
    for (int step = 0; step < kMaxSettleSteps && IsAnySaveableBusy(); ++step) {
        for (const auto& controller : m_controllers) {
            controller->UpdateController(kSettleStep);
        }
        m_objects.ForEach([](PtdObject& obj) { obj.UpdateObject(kSettleStep); });
    }
}

void PtdGameController::Save() {
    if (m_persister == nullptr) {
        return;
    }
    SettleBeforeSave();
    // Emptied only after settling and then filled anew, so an object that has left the scene is
    // not written again.
    m_persister->ClearSaveables();
    m_saveableObjects.ForEach([this](PtdObject& obj) {
        // Asked again because the answer may have changed since registration; one that became
        // saveable only later is not in this list.
        if (obj.GetIsSaveable()) {
            m_persister->SetObjectData(obj.OnSave());
        }
    });
    m_persisters->SaveAll();
}

} // namespace Vantor::Pretend
