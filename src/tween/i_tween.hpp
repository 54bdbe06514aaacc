#pragma once

#include <string>

namespace Vantor::Tween {

// What chunk players and chainers start, stop, fast-forward and advance.
class ITween {
public:
    virtual ~ITween() = default;
    // The name chainers find the tween by, compared ignoring letter case.
    virtual const std::string& GetTweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Prepares the tween when a chainer registers it.
    virtual void Setup() = 0;
    // (Re)starts from the element's current state.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Jumps to the end values and stops.
    virtual void FastForward() = 0;
    // True while still playing.
    virtual bool UpdateTween(float dt) = 0;
    // With rest, a loop ends the next time it is back where it started (a restarting loop at its end),
    // so it stops on a calm frame; without, it loops on. Tweens that cannot rest ignore it.
    virtual void SetEndAtRest(bool rest) { (void)rest; }
};

} // namespace Vantor::Tween
