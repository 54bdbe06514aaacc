/*
 * Turns the gesture handler's swipe notifications into a drag of the owner's root node.
 * OnStartSwipe decides whether a swipe counts and sets m_hasDragged; the moving and ending
 * handlers do nothing without it. The busy flag is raised at the start and dropped at the end, and
 * the game controller is told at both points.
 */
#include "pretend/core/drag/ptd_draggable.hpp"

#include "audio/sfx_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/engine_services.hpp"
#include "pretend/core/scene/i_game_controller.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdDraggable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_hasBeginEv", m_hasBeginEv);
    platform::Field(v, "m_beginEv", m_beginEv);
    platform::Field(v, "m_hasEndEv", m_hasEndEv);
    platform::Field(v, "m_endEv", m_endEv);
    platform::Field(v, "m_beginDragSfx", m_beginDragSfx);
    platform::Field(v, "m_endDragSfx", m_endDragSfx);
    platform::Field(v, "m_tapArea", m_tapArea);
    platform::Field(v, "m_parentRemains", m_parentRemains);
    platform::Field(v, "m_siblingRemains", m_siblingRemains);
}

void PtdDraggable::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_tapArea.Resize();
    m_sfxManager = FindSfxManager(sceneStarter);
    PtdObject& owner = *GetOwner();
    m_dragTarget = &owner.GetRootTransform();
    // The handler has to be set up before GetGestures is dereferenced on the next line.
    owner.InitGestureHandler();
    UI::CGestureHandler& gestures = *owner.GetGestures();
    gestures.SetDraggable();
    gestures.GetOnStartSwipeListeners().Add(UI::OnStartSwipe::Bind<&PtdDraggable::OnStartSwipe>(*this));
    // Through the virtual methods, so a variant's own steps receive the notifications.
    gestures.GetOnSwipingListeners().Add(UI::OnSwiping::Bind<&PtdDraggable::OnSwiping>(*this));
    gestures.GetOnEndSwipeListeners().Add(UI::OnEndSwipe::Bind<&PtdDraggable::OnEndSwipe>(*this));
}

void PtdDraggable::OnStartSwipe(UI::SwipeEventData ev) {
    PtdObject& owner = *GetOwner();
    if (!GetIsActive() || owner.GetIsInAction() || owner.IsSwipeClaimed(ev)) {
        return;
    }
    IGameController& controller = *GetGameController();
    // Told before the node is moved, so that a controller can end its own work on the object
    // first, as PtdGroundController ends a fall.
    controller.BeginComponentInteraction(owner);
    if (m_hasBeginEv) {
        BroadcastEvent(m_beginEv);
    }
    if (!m_parentRemains) {
        owner.TryAttachTo(nullptr, controller.GetMainRoot(), true);
    }
    if (!m_siblingRemains) {
        // Done after the attach, because the order applies among the siblings under the parent the
        // node now has.
        m_dragTarget->GetNode().SetAsLastSibling();
    }
    owner.SetIsInAction(true);
    m_hasDragged = true;
    Play(m_beginDragSfx);
}

void PtdDraggable::OnSwiping(UI::SwipeEventData ev) {
    if (m_hasDragged) {
        Follow(ev);
    }
}

void PtdDraggable::Follow(const UI::SwipeEventData& ev) const {
    RectTransformExtensions::SetScaledPos(*m_dragTarget, ev.Delta);
}

void PtdDraggable::OnEndSwipe(UI::SwipeEventData ev) {
    (void)ev;
    if (!m_hasDragged) {
        return;
    }
    PtdObject& owner = *GetOwner();
    // The busy flag is still set during this call, so an object reported to PtdLayerController
    // here waits in its queue until the flag drops.
    GetGameController()->ProcessComponentInteraction(owner);
    m_hasDragged = false;
    Play(m_endDragSfx);
    // After the controllers: a fall they start does not keep the object busy.
    owner.SetIsInAction(false);
    // Sent last, so receivers find the object free and may start an action that sets the busy flag
    // again.
    if (m_hasEndEv) {
        BroadcastEvent(m_endEv);
    }
}

void PtdDraggable::Play(const Audio::SfxData& sfx) const {
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(sfx);
    }
}

} // namespace Vantor::Pretend
