#pragma once

#include "tween/i_tween.hpp"
#include "tween/on_complete_callback.hpp"
#include "tween/tween_chunk.hpp"
#include "tween/tween_player.hpp"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Node;
}

namespace Vantor::Tween {

// A registry of tweens that can be played by name (ignoring letter case), and a chunk player that advances
// whatever was started. The owner calls Update once per frame.
//
// Code-built tweens are shared with the chunks that play them; tween components belong to their nodes and
// are registered by reference, so a chainer must not outlive the nodes whose components it holds.
class CTweenChainer {
public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

    // Calls Setup() (every time) and registers the tween once.
    CTweenChainer& Add(const TweenPtr& tween);
    CTweenChainer& Add(ITween& tween);
    CTweenChainer& Add(std::span<const TweenPtr> tweens);
    // The tween components on the node and, with includeChildren, on all its descendants (inactive ones too).
    CTweenChainer& Add(platform::Node& gameObject, bool includeChildren);
    // The tween components on each node alone.
    CTweenChainer& Add(std::span<platform::Node* const> gameObjects);

    // One chunk of exactly these tweens, registered or not, started now.
    void PlayOnly(std::span<const TweenPtr> tweens, const OnCompleteCallback& callback = {});
    void PlayOnly(std::initializer_list<TweenPtr> tweens, const OnCompleteCallback& callback = {});
    // One chunk of the registered tweens of these names that are not playing now; false (and no chunk, so
    // the callback never runs) when there are none.
    bool PlayExistingTween(std::span<const std::string> tweenIds, const OnCompleteCallback& callback = {});
    bool PlayExistingTween(std::initializer_list<std::string> tweenIds,
                           const OnCompleteCallback& callback = {});
    // One chunk of every registered tween; running ones restart from their current values.
    void PlayExistingAll(const OnCompleteCallback& callback = {});
    // True while any chunk runs.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }

    // Finish or stop every running chunk, without their callbacks.
    void FastForward() { m_tweener.FastForward(); }
    void Stop() { m_tweener.Stop(); }
    // Drops the chunks without touching their tweens.
    void Clear() { m_tweener.Clear(); }
    // Stops every running tween of that name and takes it out of its chunk.
    void StopTween(std::string_view id) { m_tweener.Remove(id); }

    bool IsPlaying() const { return m_tweener.GetCount() > 0; }
    // Some registered tween of that name is playing.
    bool IsTweenPlaying(std::string_view id) const;
    bool IsTweensPlaying(std::span<const std::string> ids) const;
    // The first registered tween of that name, or null.
    ITween* GetExistingTween(std::string_view id) const;
    std::vector<ITween*> GetExistingTweens(std::string_view id) const;

    const TweenPlayer& GetPlayer() const { return m_tweener; }

    // Every registered tween playing now comes to rest at the end of its current loop.
    void Rest();
    // What Rest stopped plays again; what is still on its way to rest loops on.
    void Wake();

private:
    TweenPlayer m_tweener;
    std::vector<TweenPtr> m_tweens;
    std::vector<std::string> m_rested;
};

} // namespace Vantor::Tween
