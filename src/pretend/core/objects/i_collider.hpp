#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"

#include <string>
#include <vector>

namespace Vantor::Pretend {

// A named rectangle of an object that drops are tested against.
struct ColliderData {
    ColliderData() = default;
    ColliderData(std::string id, platform::RectTransform* area) : m_id(std::move(id)), m_area(area) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_id", m_id);
        platform::Field(v, "m_area", m_area);
    }

    std::string m_id;
    platform::RectTransform* m_area = nullptr;
};

class ICollider;
class PtdObject;

// One overlapping pair: the dropped object's area and the area it was dropped on.
struct OnCollideData {
    // One side's object is the other's parent: a pair that already sticks together never collides.
    bool IsSticking() const;

    ICollider* m_collider = nullptr;
    ColliderData m_colliderData;
    ICollider* m_otherCollider = nullptr;
    ColliderData m_otherColliderData;
};

// An active component with collider areas.
class ICollider {
public:
    virtual ~ICollider() = default;
    virtual const std::vector<ColliderData>& GetColliders() const = 0;
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
};

// The object of the component that is this collider, or null.
PtdObject* ColliderOwner(const ICollider* collider);
// A collider that is not an active component, one that is switched off, or one of a hidden object takes no
// part.
bool IsColliderActive(const ICollider& collider);

} // namespace Vantor::Pretend
