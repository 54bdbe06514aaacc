#pragma once

namespace Vantor::Pretend {

// A component that brings its destroyed object back.
class IRespawnable {
public:
    virtual ~IRespawnable() = default;
    virtual bool GetHasRespawned() const = 0;
    virtual void SetHasRespawned(bool respawned) = 0;
    // True while the respawn is still running.
    virtual bool Respawn(float dt) = 0;
};

} // namespace Vantor::Pretend
