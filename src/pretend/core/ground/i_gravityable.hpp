#pragma once

#include "platform/core/math.hpp"

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// What the ground controller moves: a fall, a landing, a bounce or push-up, and the slide back onto the
// screen. Speeds are in canvas units per second, positive downwards.
class IGravityable {
public:
    virtual ~IGravityable() = default;

    // The rectangle that moves.
    virtual platform::RectTransform& GetGroundedArea() const = 0;
    // The root-relative rectangle tested against ground areas, where the object comes to rest across.
    virtual platform::Rect GetGroundBound() const = 0;
    virtual bool GetShouldFall() const = 0;
    // False ends the fall: the next one starts afresh.
    virtual void SetShouldFall(bool shouldFall) = 0;
    virtual bool GetBeganLanded() const = 0;
    // The landing: a push-up when the object lies too low, a bounce when it came fast enough.
    virtual void SetBeganLanded(bool landed) = 0;
    virtual void OnFalling(float dt) = 0;
    // One step after landing; true once the object is at rest.
    virtual bool HasGrounded(float dt) = 0;
};

} // namespace Vantor::Pretend
