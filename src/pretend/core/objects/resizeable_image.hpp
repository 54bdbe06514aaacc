#pragma once

#include "platform/core/fields.hpp"
#include "platform/ui/image.hpp"

namespace Vantor::Pretend {

// The invisible touch area of a small picture: the reference's size, each side at least the tap-area
// threshold, around the target's pivot.
struct ResizeableImage {
    // Nothing happens unless both images are set.
    void Resize() const;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_reference", m_reference);
        platform::Field(v, "m_target", m_target);
    }

    platform::Image* m_reference = nullptr;
    platform::Image* m_target = nullptr;
};

} // namespace Vantor::Pretend
