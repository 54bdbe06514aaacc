/*
 * Keeps the known colliders and the pending drop checks. ProcessInteraction picks candidates for a
 * released object and stores a CollisionTask, which UpdateController runs once a pass until it
 * hits, its owner leaves or another call ends it. A hit is reported to the game controller. Ending
 * a task only marks it; Sweep does the erasing, and holds off during a pass because events sent
 * then can call back into these methods.
 */
#include "pretend/core/controllers/ptd_collision_controller.hpp"

#include "pretend/core/objects/i_collider.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/i_game_controller.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"
#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Pretend {
namespace {

// Candidates this close to the dropped object are tried first.
constexpr float kNearDistance = 100.0f;

} // namespace

void PtdCollisionController::RetainComponent(IComponent& comp) {
    if (auto* collider = dynamic_cast<ICollider*>(&comp)) {
        m_colliders.Add(collider);
    }
}

void PtdCollisionController::ProcessInteraction(PtdObject& obj) {
    std::vector<ICollider*> targets;
    for (ICollider* collider : obj.GetComponentSystem().GetComponents<ICollider>()) {
        if (IsColliderActive(*collider)) {
            targets.push_back(collider);
        }
    }
    std::vector<ICollider*> candidates = Candidates(targets);
    // Old tasks are marked before the new one is added; the other way round, the match by object
    // id would end the new one too.
    EndTasksOf(obj);
    m_collisionTasks.push_back({std::make_unique<CollisionTask>(obj, targets, std::move(candidates))});
    Sweep();
}

std::vector<ICollider*> PtdCollisionController::Candidates(const std::vector<ICollider*>& targets) const {
    using RectTransformExtensions::RectAgainstRoot;
    std::vector<ICollider*> candidates;
    for (ICollider* candidate : m_colliders.Live()) {
        const PtdObject* candidateOwner = ColliderOwner(candidate);
        for (ICollider* target : targets) {
            const PtdObject* targetOwner = ColliderOwner(target);
            if (candidateOwner == nullptr || targetOwner == nullptr ||
                StringExt::IsEqual(candidateOwner->GetObjectId(), targetOwner->GetObjectId())) {
                continue;
            }
            const platform::Rect targetRect = RectAgainstRoot(targetOwner->GetRootTransform());
            platform::Rect candidateRect = RectAgainstRoot(candidateOwner->GetRootTransform());
            // Measured before y is overwritten below, so height counts for nearness: offsets of 30
            // and 40 give 50 and go to the front, 60 and 80 give 100 and go to the back.
            const float distance =
                platform::Vector2::Distance({targetRect.x, targetRect.y}, {candidateRect.x, candidateRect.y});
            // Only the horizontal extents count: an object dropped above another may still fall onto it.
            candidateRect.y = targetRect.y;
            if (!RectExt::Intersects(targetRect, candidateRect)) {
                continue;
            }
            if (distance < kNearDistance) {
                // Inserting at the front reverses the near ones: near A, near B and far C, met in
                // that order, end up as B, A, C.
                candidates.insert(candidates.begin(), candidate);
            } else {
                candidates.push_back(candidate);
            }
        }
    }
    return candidates;
}

void PtdCollisionController::UpdateController(float dt) {
    (void)dt;
    m_updating = true;
    // By index: a collision event may start a new drop, which adds a task behind the ones of this pass.
    const std::size_t count = m_collisionTasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An event sent by an earlier task of this pass may have ended this one.
        if (m_collisionTasks[i].ended) {
            continue;
        }
        if (m_collisionTasks[i].task->GetOwner().IsLeaving()) {
            m_collisionTasks[i].ended = true;
            continue;
        }
        // CheckCollision can send events that add a task and reallocate the vector. The running
        // task sits behind a unique_ptr and does not move, and its entry is looked up by index
        // again afterwards.
        if (ICollider* collided = m_collisionTasks[i].task->CheckCollision()) {
            m_collisionTasks[i].ended = true;
            m_gameController.OnComponentProcessed(*this, dynamic_cast<IComponent&>(*collided));
        }
    }
    // Cleared before the call, or Sweep would erase nothing.
    m_updating = false;
    Sweep();
}

void PtdCollisionController::OnProcessedComponent(IComponent& comp) {
    if (const PtdObject* owner = comp.GetOwner()) {
        EndTasksOf(*owner);
        Sweep();
    }
}

void PtdCollisionController::ForgetComponent(IComponent& comp) {
    m_colliders.Forget(comp);
    for (PendingTask& pending : m_collisionTasks) {
        // Each task holds its own lists, so dropping the component from m_colliders alone would
        // leave it in pending checks.
        pending.task->ForgetComponent(comp);
    }
}

void PtdCollisionController::ForgetObject(PtdObject& obj) {
    EndTasksOf(obj);
    Sweep();
}

void PtdCollisionController::EndTasksOf(const PtdObject& obj) {
    for (PendingTask& pending : m_collisionTasks) {
        if (pending.task->GetOwner().GetObjectId() == obj.GetObjectId()) {
            pending.ended = true;
        }
    }
}

void PtdCollisionController::Sweep() {
    if (!m_updating) {
        std::erase_if(m_collisionTasks, [](const PendingTask& pending) { return pending.ended; });
    }
}

std::vector<const CollisionTask*> PtdCollisionController::GetCollisionTasks() const {
    std::vector<const CollisionTask*> tasks;
    for (const PendingTask& pending : m_collisionTasks) {
        // Ended tasks can still be in the vector during a pass. The returned pointers are borrowed
        // and last until their task is erased.
        if (!pending.ended) {
            tasks.push_back(pending.task.get());
        }
    }
    return tasks;
}

} // namespace Vantor::Pretend
