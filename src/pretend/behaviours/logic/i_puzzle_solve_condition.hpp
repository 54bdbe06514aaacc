#pragma once

namespace Vantor::Pretend {

// A component a puzzle asks whether its part is done.
class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

} // namespace Vantor::Pretend
