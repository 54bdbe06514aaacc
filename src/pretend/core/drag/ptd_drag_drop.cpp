/*
 * Adds a drop test and a flight home to the inherited drag. InitActive records the origin once,
 * the end of an accepted drag runs DropCheck, and UpdateComponent advances the return tween until
 * it ends. The busy flag is set when the flight starts, and it is what makes OnStartSwipe refuse a
 * new drag.
 */
#include "pretend/core/drag/ptd_drag_drop.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdDragDrop::VisitFields(platform::FieldVisitor& v) {
    PtdDraggable::VisitFields(v);
    platform::Field(v, "m_dropTarget", m_dropTarget);
    platform::Field(v, "m_snapBackDuration", m_snapBackDuration);
    platform::Field(v, "m_hasSuccessDropEv", m_hasSuccessDropEv);
    platform::Field(v, "m_successDropEv", m_successDropEv);
    platform::Field(v, "m_snapBackOnSuccess", m_snapBackOnSuccess);
}

void PtdDragDrop::InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitActive(sceneStarter, gameController);
    const PtdObject& owner = *GetOwner();
    m_originParent = owner.GetParent();
    m_originArea = owner.GetRootTransform().GetParentTransform();
    m_originPos = owner.GetRootTransform().GetAnchoredPosition();
}

void PtdDragDrop::OnEndSwipe(UI::SwipeEventData ev) {
    // The base call clears m_hasDragged, so it is read first; a swipe that was refused at its
    // start must not cause a drop check.
    const bool hadDragged = m_hasDragged;
    PtdDraggable::OnEndSwipe(ev);
    if (hadDragged) {
        DropCheck();
    }
}

void PtdDragDrop::DropCheck() {
    using RectTransformExtensions::RectAgainstRoot;
    PtdObject& owner = *GetOwner();
    // Both rectangles are taken against the root, so nodes under different parents can be
    // compared. A null target counts as a miss.
    if (m_dropTarget != nullptr &&
        RectExt::Intersects(RectAgainstRoot(owner.GetRootTransform()), RectAgainstRoot(*m_dropTarget))) {
        if (m_hasSuccessDropEv) {
            BroadcastEvent(m_successDropEv);
        }
        if (!m_snapBackOnSuccess) {
            return;
        }
    }
    // Back under the node it came from, also after a success: its origin position means a place there.
    if (m_originArea != nullptr) {
        owner.TryAttachTo(m_originParent, m_originArea, true);
    }
    m_snapBackTween = std::make_unique<Tween::CTweenMove>(owner.GetNode(), m_originPos, m_snapBackDuration,
                                                          Tween::Easing::Linear);
    m_snapBackTween->Play();
    // The base OnEndSwipe has just cleared this flag, so it is set again here and cleared when the
    // tween ends.
    owner.SetIsInAction(true);
}

void PtdDragDrop::ForgetObject(PtdObject& obj) {
    if (m_originParent == &obj) {
        m_originParent = nullptr;
    }
    // Without the area the piece still flies to m_originPos, but under whatever node it then has.
    if (m_originArea != nullptr && obj.Encloses(&m_originArea->GetNode())) {
        m_originArea = nullptr;
    }
    if (m_dropTarget != nullptr && obj.Encloses(&m_dropTarget->GetNode())) {
        m_dropTarget = nullptr;
    }
}

void PtdDragDrop::UpdateComponent(float dt) {
    if (m_snapBackTween != nullptr && !m_snapBackTween->UpdateTween(dt)) {
        m_snapBackTween.reset();
        GetOwner()->SetIsInAction(false);
    }
}

} // namespace Vantor::Pretend
