/*
 * Gives an object its collision areas and decides what an overlap sets off. InitActive completes
 * the area list, which CollisionTask reads through GetColliders; for an overlapping pair the task
 * calls ShouldCollide, which sends the event of the first matching trigger. ProvideData searches
 * the same list for a saved child's area, so generated areas can be found only after InitActive.
 */
#include "pretend/core/collision/ptd_collider.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "util/string_ext.hpp"

namespace Vantor::Pretend {

void PtdCollider::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_colliders", m_colliders);
    platform::Field(v, "m_hasRuntimeCollider", m_hasRuntimeCollider);
    platform::Field(v, "m_runtimeColliders", m_runtimeColliders);
    platform::Field(v, "m_collisionTriggers", m_collisionTriggers);
}

void PtdCollider::InitActive(Core::ISceneStarter&, IGameController&) {
    if (m_hasRuntimeCollider) {
        for (const RuntimeColliderData& runtimeCollider : m_runtimeColliders) {
            // An entry that cannot be generated is logged with its id, and the loop goes on with
            // the rest.
            if (std::optional<ColliderData> generated = runtimeCollider.Generate()) {
                m_colliders.push_back(*generated);
            } else if (platform::Runtime* runtime = GetRuntime()) {
                runtime->GetLog().Error(GetNode().GetPath() + ": runtime collider " + runtimeCollider.m_id +
                                        " needs m_reference and m_parent");
            }
        }
    }
    m_rootRectTransform = &GetRectTransform();
}

bool PtdCollider::ShouldCollide(const OnCollideData& collideData) {
    for (const CollisionData& trigger : m_collisionTriggers) {
        if (!trigger.Matches(collideData)) {
            continue;
        }
        const CollisionSenderEv ev(trigger.m_senderEv, collideData);
        PtdObject* droppedOwner = ColliderOwner(collideData.m_collider);
        // The same code serves both sides of a drop. Asked as the target, this object owns
        // m_collider, so the other side is the candidate's owner; asked as the candidate, the
        // other side is the dropped object.
        PtdObject* otherSide =
            droppedOwner == GetOwner() ? ColliderOwner(collideData.m_otherCollider) : droppedOwner;
        if (otherSide != nullptr) {
            otherSide->OnReceiveEvent(ev, EventScope::Internal);
        }
        BroadcastEvent(ev);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> PtdCollider::ProvideData(const SaveObjectData& data) {
    std::string parent;
    std::string area;
    if (!data.TryGetString(SaveKeys::Parent, parent) ||
        !StringExt::IsEqual(parent, GetOwner()->GetObjectId()) ||
        !data.TryGetString(SaveKeys::ColliderArea, area)) {
        return std::nullopt;
    }
    // With a repeated id the first entry wins, so an authored area hides a generated one of the
    // same id.
    for (const ColliderData& collider : m_colliders) {
        if (collider.m_id == area) {
            return ParentAreaData{collider.m_area};
        }
    }
    return std::nullopt;
}

} // namespace Vantor::Pretend
