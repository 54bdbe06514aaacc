/*
 * Makes released objects fall in fixed steps until they have landed. ProcessInteraction starts a
 * fall, UpdateController turns frame time into steps, and Step moves the object until it meets
 * ground or the canvas bottom, then calls HasGrounded until it returns true. ShouldFall is the
 * switch: picking the object up or a report about it turns it off. Entries stay in m_gravityables
 * after landing and are reused by the next drop, until ForgetComponent removes them.
 */
#include "pretend/core/controllers/ptd_ground_controller.hpp"

#include "platform/core/rect_transform.hpp"
#include "pretend/core/ground/i_gravityable.hpp"
#include "pretend/core/ground/i_groundable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {
namespace {

// Frame times that add up to a step within float rounding make that step.
constexpr float kStepTolerance = 1e-5f;

IGravityable* FirstGravityable(const PtdObject& obj) {
    return obj.GetComponentSystem().GetComponent<IGravityable>();
}

// Without ground below it an object would fall out of sight for good, so the canvas bottom catches it:
// landing there pushes it back up above the edge.
bool ReachesCanvasBottom(const platform::RectTransform& rt) {
    // Y below zero limits this to the lower side: an object out of height with a positive Y has
    // not landed.
    return RectTransformExtensions::Y(rt) < 0.0f &&
           RectTransformExtensions::IsOutOfHeight(rt, {0.0f, -10.0f});
}

} // namespace

void PtdGroundController::RetainComponent(IComponent& comp) {
    if (auto* groundable = dynamic_cast<IGroundable*>(&comp)) {
        m_groundables.Add(groundable);
    }
}

void PtdGroundController::BeginInteraction(PtdObject& obj) {
    if (IGravityable* gravityable = FirstGravityable(obj)) {
        gravityable->SetShouldFall(false);
    }
}

void PtdGroundController::ProcessInteraction(PtdObject& obj) {
    IGravityable* gravityable = FirstGravityable(obj);
    if (gravityable == nullptr) {
        return;
    }
    gravityable->SetShouldFall(true);
    // While this is set, CollisionTask passes over the object as a target and
    // PtdDestructionController does not respawn it.
    obj.SetIsInAction(true);
    auto known = std::find_if(m_gravityables.begin(), m_gravityables.end(),
                              [gravityable](const Falling& f) { return f.gravityable == gravityable; });
    if (known == m_gravityables.end()) {
        m_gravityables.push_back({gravityable, dynamic_cast<IComponent*>(gravityable)});
    } else {
        // Time left over from an earlier fall would otherwise count towards this one.
        known->time = 0.0f;
    }
}

void PtdGroundController::UpdateController(float dt) {
    // By index: a report of a settled object may start another fall.
    for (std::size_t i = 0; i < m_gravityables.size(); ++i) {
        if (IsLeavingPart(*m_gravityables[i].component) || !m_gravityables[i].gravityable->GetShouldFall()) {
            continue;
        }
        m_gravityables[i].time += dt;
        // A frame of 2.5 steps runs two and carries half a step over. ShouldFall is read again
        // each round because Step can end the fall. The tolerance may leave time slightly below
        // zero, and the next frame makes that up.
        while (m_gravityables[i].gravityable->GetShouldFall() &&
               m_gravityables[i].time + kStepTolerance >= kStep) {
            m_gravityables[i].time -= kStep;
            Step(m_gravityables[i]);
        }
    }
}

void PtdGroundController::Step(Falling& falling) {
    IGravityable& g = *falling.gravityable;
    if (!g.GetBeganLanded()) {
        g.OnFalling(kStep);
        if (IsOnGround(g) || ReachesCanvasBottom(g.GetGroundedArea())) {
            // The landing phase begins with the next step, as this branch returns without asking
            // HasGrounded.
            g.SetBeganLanded(true);
        }
        return;
    }
    if (!g.HasGrounded(kStep)) {
        return;
    }
    g.SetShouldFall(false);
    IComponent& comp = *falling.component;
    comp.GetOwner()->SetIsInAction(false);
    // This has to stay last: the report can start another fall, whose push_back may reallocate
    // m_gravityables and leave falling dangling.
    m_gameController.OnComponentProcessed(*this, comp);
}

bool PtdGroundController::IsOnGround(const IGravityable& gravityable) {
    return m_groundables.ForEach(
               [&gravityable](IGroundable& ground) { return ground.IsGrounded(gravityable); }) != nullptr;
}

void PtdGroundController::ForgetComponent(IComponent& comp) {
    m_groundables.Forget(comp);
    std::erase_if(m_gravityables, [&comp](const Falling& falling) { return falling.component == &comp; });
}

void PtdGroundController::OnProcessedComponent(IComponent& comp) {
    if (const PtdObject* owner = comp.GetOwner()) {
        if (IGravityable* gravityable = FirstGravityable(*owner)) {
            gravityable->SetShouldFall(false);
        }
    }
}

} // namespace Vantor::Pretend
