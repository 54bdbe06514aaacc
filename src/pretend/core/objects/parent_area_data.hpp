#pragma once

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// The rectangle inside which a loaded child object is placed.
struct ParentAreaData {
    platform::RectTransform* m_area = nullptr;
};

} // namespace Vantor::Pretend
