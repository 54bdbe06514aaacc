/*
 * Turns a tap on its owner into a request for a copy, passing the owner's rectangle and the tapped
 * screen position to a controller. The controller arrives separately through InitController, so
 * taps before that, or after it is forgotten, do nothing.
 */
#include "pretend/behaviours/cloning/ptd_tap_cloneable.hpp"

#include "pretend/behaviours/cloning/ptd_tap_cloneable_core.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

void PtdTapCloneable::InitActive(Core::ISceneStarter&, IGameController&) {
    PtdObject& owner = *GetOwner();
    // Has to come first, because GetGestures is dereferenced below without a check.
    owner.InitGestureHandler();
    owner.GetGestures()->SetTappable();
    owner.GetGestures()->GetOnTapListeners().Add(UI::OnTap::Bind<&PtdTapCloneable::OnTapped>(*this));
}

void PtdTapCloneable::OnTapped(platform::Vector2 pos) {
    if (GetIsActive() && m_controller != nullptr) {
        m_controller->ClonedOnTarget(GetRectTransform(), pos);
    }
}

void PtdTapCloneable::ForgetComponent(IComponent& comp) {
    if (m_controller == &comp) {
        m_controller = nullptr;
    }
}

} // namespace Vantor::Pretend
