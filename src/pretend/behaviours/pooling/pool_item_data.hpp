#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace platform {
class Node;
}

namespace Vantor::Pretend {

// Where an object started: its rectangle's anchored position and rotation, its parent node and its
// pretend parent, so that it can be put back there.
struct OriginPlacement {
    void Record(PtdObject& obj);
    // Back under the recorded parent node at the recorded position and rotation, with the recorded
    // pretend parent.
    void Restore(PtdObject& obj) const;
    // The recorded parents that go with gone are forgotten: the object is put back without them.
    void Forget(const PtdObject& gone);

    platform::Vector2 m_originPos{};
    float m_originRotation = 0.0f;
    PtdObject* m_originParent = nullptr;
    platform::Node* m_originTrasformParent = nullptr;
};

// One object of a pool.
struct PoolItemData {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_item", m_item);
        platform::Field(v, "m_onReleaseEv", m_onReleaseEv);
    }

    void InitPoolItem() { m_origin.Record(*m_item); }
    void Release();
    void Retain(bool showOnStart);

    bool IsReleased = false;
    PtdObject* m_item = nullptr;
    BaseSenderEv m_onReleaseEv;
    OriginPlacement m_origin;
};

} // namespace Vantor::Pretend
