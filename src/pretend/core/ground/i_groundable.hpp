#pragma once

namespace Vantor::Pretend {

class IGravityable;

// A ground area falling objects land on.
class IGroundable {
public:
    virtual ~IGroundable() = default;
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
};

} // namespace Vantor::Pretend
