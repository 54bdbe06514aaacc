/*
 * Moves the owner's root rectangle through a fall, a landing and the way to rest, one step per
 * call. OnFalling speeds the object up and lowers it, SetBeganLanded picks a push-up, a bounce or
 * neither, and HasGrounded then plays that out until it answers true. These steps share m_speed
 * and m_posY, the height a bounce ends at, and SetShouldFall(false) resets the speed and flags for
 * the next fall.
 */
#include "pretend/core/ground/ptd_gravityable.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

namespace RTE = RectTransformExtensions;

void PtdGravityable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_useOtherArea", m_useOtherArea);
    platform::Field(v, "m_otherArea", m_otherArea);
}

void PtdGravityable::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_groundArea = &GetOwner()->GetRootTransform();
    if (m_useOtherArea) {
        if (const std::optional<ColliderData> area = m_otherArea.Generate()) {
            m_groundArea = area->m_area;
        } else if (platform::Runtime* runtime = GetRuntime()) {
            runtime->GetLog().Error(GetNode().GetPath() +
                                    ": m_otherArea needs m_reference and m_parent; the object's own "
                                    "rectangle finds the ground");
        }
    }
    m_speed = m_initialSpeed;
}

void PtdGravityable::OnStartGame() {
    // An object with a parent is left where it is.
    if (GetOwner()->GetParent() == nullptr && RTE::ShareOnScreen(GetGroundedArea()) < m_minShareOnScreen) {
        RTE::MoveOntoScreen(GetGroundedArea());
    }
}

platform::RectTransform& PtdGravityable::GetGroundedArea() const {
    return GetOwner()->GetRootTransform();
}

platform::Rect PtdGravityable::GetGroundBound() const {
    // An object out past a side slides back once it lands, so it lands on the ground below where it slides
    // to: past the floor's end it would fall to the canvas bottom.
    platform::Rect bound = RTE::RectAgainstRoot(*m_groundArea);
    bound.x += RTE::OffsetOntoScreen(GetGroundedArea()).x;
    return bound;
}

void PtdGravityable::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    if (!shouldFall) {
        // A bounce left running would end the next fall at this one's height, in the air.
        m_speed = m_initialSpeed;
        m_beganLanded = false;
        m_shouldBounce = false;
    }
}

void PtdGravityable::SetBeganLanded(bool landed) {
    m_beganLanded = landed;
    platform::RectTransform& rt = GetGroundedArea();
    if (RTE::IsOutOfHeight(rt, {0.0f, -m_minDistanceFromBottom})) {
        // This test comes first and ignores both landed and the speed. The push is seven times the
        // distance to m_posY, but at least 500: 100 units too low gives -700, 40 gives -500.
        m_shouldBounce = true;
        m_posY = RTE::AnchoredPosFromRoot(rt, {0.0f, -1.0f}, {0.0f, m_minDistanceFromBottom}).y;
        m_speed = std::min(-7.0f * (m_posY - RTE::Y(rt)), -m_minSpeedToPushUp);
    } else if (landed && m_speed >= m_minSpeedToBounce) {
        m_shouldBounce = true;
        // Turns the fall into a rise at a third of its speed: 900 becomes -300, which five steps
        // of 60 bring to a standstill before the object drops back.
        m_speed = m_speed / -3.0f;
        m_posY = RTE::Y(rt);
    }
}

void PtdGravityable::OnFalling(float dt) {
    // Gravity is added per call, not scaled by dt: from 120, the thirteenth step reaches the 900
    // needed to bounce.
    m_speed += m_gravitySpeed;
    RTE::AddPosY(GetGroundedArea(), -m_speed * dt);
}

bool PtdGravityable::HasGrounded(float dt) {
    platform::RectTransform& rt = GetGroundedArea();
    const bool wasBouncing = m_shouldBounce;
    if (wasBouncing) {
        m_speed += m_gravitySpeed;
        float y = RTE::Y(rt) - m_speed * dt;
        // Only a downward step can end the bounce, as a push-up starts below m_posY and would
        // otherwise stop at once.
        if (m_speed > 0.0f && y <= m_posY) {
            m_speed = 0.0f;
            m_shouldBounce = false;
            y = m_posY;
        }
        RTE::SetY(rt, y);
    }
    if (RTE::IsOutOfWidth(rt)) {
        RTE::AddPosX(rt, RTE::X(rt) > 0.0f ? -m_backSpeed * dt : m_backSpeed * dt);
        return false;
    }
    // The step that ends a bounce still answers false, so rest is reported on a later call.
    return !wasBouncing;
}

} // namespace Vantor::Pretend
