#pragma once

#include "platform/core/component.hpp"
#include "platform/core/save_key.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/events/event_scope.hpp"
#include "pretend/core/objects/c_componentable.hpp"
#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/objects/i_component.hpp"
#include "pretend/core/objects/i_swipe_claimer.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "pretend/core/save/save_object_data.hpp"
#include "tween/c_tween_chainer.hpp"
#include "ui/gesture_handler.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
class RectTransform;
} // namespace platform

namespace Vantor::Pretend {

class IGameController;

// A pretend object of the sticker scene: the node it sits on, the components found on it and on the plain
// nodes below it, its tweens, its gestures and its save record. The scene controller drives it.
class PtdObject final : public platform::Component {
public:
    std::string_view TypeName() const override { return "PtdObject"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool IsObjectRoot() const override { return true; }
    // The scene lets go of the object, in the step that frees it.
    void OnDestroy() override;
    // Its node is marked for destruction or its destroy hook has run: it takes no further part.
    bool IsLeaving() const;

    const std::string& GetObjectId() const { return m_objectId; }
    PtdObject* GetParent() const { return m_parent; }
    // Sets the logical parent only; the node stays where it is.
    void SetParent(PtdObject* parent) { m_parent = parent; }
    bool GetIsInAction() const { return m_isInAction; }
    void SetIsInAction(bool inAction) { m_isInAction = inAction; }
    bool GetIsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }
    platform::RectTransform& GetRootTransform() const { return GetRectTransform(); }
    const Generic::CComponentable<IComponent*>& GetComponentSystem() const { return m_componentSystem; }
    Tween::CTweenChainer& GetTweener() { return m_tweener; }
    UI::CGestureHandler* GetGestures() const { return m_gestures.get(); }
    void SetSwipeClaimer(const ISwipeClaimer* claimer) { m_swipeClaimer = claimer; }
    bool IsSwipeClaimed(const UI::SwipeEventData& ev) const {
        return m_swipeClaimer != nullptr && m_swipeClaimer->ClaimsSwipe(ev);
    }
    SaveObjectData& GetObjectData() { return m_objectData; }
    bool GetIsSaveable() const { return m_isSaveable; }
    void SetIsSaveable(bool saveable) { m_isSaveable = saveable; }
    IGameController* GetGameController() const { return m_gameController; }

    // Collects the components and tweens of the object's own node.
    void Setup();
    // OnAwakeGame of the own node's components, then the components of plain nodes below and the links to
    // nested objects.
    void OnAwakeGame();
    void InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller);
    // Takes the record over, restores the parent and placement, the components' state, then the position.
    void OnLoad(const SaveObjectData& data);
    void OnStartGame();
    // Component updates, then tweens, then gestures.
    void UpdateObject(float dt);
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    // Writes position and parent into the record and hands it back.
    const SaveObjectData& OnSave();

    // Creates the object's one gesture handler, shared by its components, on first call.
    void InitGestureHandler();
    // When other has a parent: it is this object or this object's parent; otherwise this object's parent
    // is other.
    bool IsSibling(const PtdObject& other) const;

    // The one way a pretend component moves an object under another: refused (and logged) when the
    // parent object or the area lies inside this object, or the parent chain would loop. With a null
    // area only the logical parent changes. True when done.
    bool TryAttachTo(PtdObject* parent, platform::RectTransform* area, bool keepWorld = true);

    // A component being destroyed leaves every list of the object and of the scene.
    void ForgetComponent(IComponent& comp);
    // The node is this object's own or lies below it: it goes when the object goes. False for null.
    bool Encloses(const platform::Node* node) const;
    // Another object or a component of another is being destroyed: this object's components let go of it.
    void ForgetInComponents(PtdObject& gone);
    void ForgetInComponents(IComponent& gone);
    // The controller is going away before this object.
    void ForgetGameController() { m_gameController = nullptr; }

private:
    void SetupTweens(platform::Node& node);
    void SetupComponents(platform::Node& node);
    void SetupChildren();
    bool WouldLoop(const PtdObject* parent) const;

    bool m_isSaveable = false;

    std::string m_objectId;
    PtdObject* m_parent = nullptr;
    bool m_isInAction = false;
    bool m_isDestroyed = false;
    Generic::CComponentable<IComponent*> m_componentSystem;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
    std::unique_ptr<UI::CGestureHandler> m_gestures;
    const ISwipeClaimer* m_swipeClaimer = nullptr;
    SaveObjectData m_objectData;
    platform::SaveKey m_xKey{*this, "x", "", "its anchored position's x, in whole units"};
    platform::SaveKey m_yKey{*this, "y", "", "its anchored position's y, in whole units"};
    platform::SaveKey m_parentKey{*this, SaveKeys::Parent, "",
                                  "the id of the object it was placed on, empty for none"};
    platform::SaveKey m_destroyedKey{*this, "destroyed", "", "`1` while swallowed and not brought back"};
    HeldList<IUpdateableComponent> m_updateableComps;
    HeldList<IActiveComponent> m_activeComps;
    IGameController* m_gameController = nullptr;
};

} // namespace Vantor::Pretend
