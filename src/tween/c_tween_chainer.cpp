/*
 * Keeps a list of known tweens and hands them to a tweener in chunks to be played. The Add
 * overloads all end in the one that takes a TweenPtr, where setup and the check for duplicates
 * happen. Chunks are built from listed tweens picked by id, from the whole list, or from tweens
 * passed in directly. Several tweens may share an id, so a lookup by id can match more than one.
 * Rest and Wake belong together and pass the affected ids through m_rested.
 */
#include "tween/c_tween_chainer.hpp"

#include "platform/core/node.hpp"
#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Tween {

namespace {

// A reference to a tween owned elsewhere (a component owned by its node); it never deletes the tween.
TweenPtr Borrowed(ITween& tween) {
    return TweenPtr(TweenPtr(), &tween);
}

void AddComponentsOf(CTweenChainer& chainer, const platform::Node& node) {
    std::vector<ITween*> tweens;
    node.GetComponents(tweens);
    for (ITween* tween : tweens) {
        chainer.Add(*tween);
    }
}

} // namespace

CTweenChainer& CTweenChainer::Add(const TweenPtr& tween) {
    // Runs on every call, also for a tween already listed. The pointer must not be null.
    tween->Setup();
    // Sameness goes by address, not id: two tweens with the id "a" are both listed, while one
    // tween added twice is listed once, under the pointer that came first.
    const bool known = std::any_of(m_tweens.begin(), m_tweens.end(), [&](const TweenPtr& registered) {
        return registered.get() == tween.get();
    });
    if (!known) {
        m_tweens.push_back(tween);
    }
    return *this;
}

// The caller keeps ownership, so the tween must outlive its use here.
CTweenChainer& CTweenChainer::Add(ITween& tween) {
    return Add(Borrowed(tween));
}

CTweenChainer& CTweenChainer::Add(std::span<const TweenPtr> tweens) {
    for (const TweenPtr& tween : tweens) {
        Add(tween);
    }
    return *this;
}

CTweenChainer& CTweenChainer::Add(platform::Node& gameObject, bool includeChildren) {
    if (!includeChildren) {
        AddComponentsOf(*this, gameObject);
        return *this;
    }
    gameObject.ForEachDepthFirst([this](platform::Node& node) { AddComponentsOf(*this, node); });
    return *this;
}

// Takes just the listed nodes' own tweens, without those of their children.
CTweenChainer& CTweenChainer::Add(std::span<platform::Node* const> gameObjects) {
    for (platform::Node* node : gameObjects) {
        AddComponentsOf(*this, *node);
    }
    return *this;
}

// The tweens are not added to m_tweens, so the id lookups and Rest miss them unless they were also
// added.
void CTweenChainer::PlayOnly(std::span<const TweenPtr> tweens, const OnCompleteCallback& callback) {
    m_tweener.Add(TweenChunk(tweens, callback));
}

void CTweenChainer::PlayOnly(std::initializer_list<TweenPtr> tweens, const OnCompleteCallback& callback) {
    PlayOnly(std::span<const TweenPtr>(tweens.begin(), tweens.size()), callback);
}

bool CTweenChainer::PlayExistingTween(std::span<const std::string> tweenIds,
                                      const OnCompleteCallback& callback) {
    std::vector<TweenPtr> collected;
    for (const std::string& id : tweenIds) {
        for (const TweenPtr& tween : m_tweens) {
            // A running tween is left out, so asking again does not restart it. If nothing is left
            // to play, the result is false and the callback is dropped.
            if (StringExt::IsEqual(tween->GetTweenId(), id) && !tween->IsPlaying()) {
                collected.push_back(tween);
            }
        }
    }
    if (collected.empty()) {
        return false;
    }
    m_tweener.Add(TweenChunk(collected, callback));
    return true;
}

bool CTweenChainer::PlayExistingTween(std::initializer_list<std::string> tweenIds,
                                      const OnCompleteCallback& callback) {
    return PlayExistingTween(std::span<const std::string>(tweenIds.begin(), tweenIds.size()), callback);
}

// Unlike the calls by id, this also passes on tweens that are already playing.
void CTweenChainer::PlayExistingAll(const OnCompleteCallback& callback) {
    m_tweener.Add(TweenChunk(m_tweens, callback));
}

bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [id](const TweenPtr& tween) {
        return StringExt::IsEqual(tween->GetTweenId(), id) && tween->IsPlaying();
    });
}

bool CTweenChainer::IsTweensPlaying(std::span<const std::string> ids) const {
    // One playing id is enough; an empty list gives false.
    return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return IsTweenPlaying(id); });
}

// With a shared id the tween added first is returned, and null if none matches.
ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
    const auto found = std::find_if(m_tweens.begin(), m_tweens.end(), [id](const TweenPtr& tween) {
        return StringExt::IsEqual(tween->GetTweenId(), id);
    });
    return found != m_tweens.end() ? found->get() : nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view id) const {
    std::vector<ITween*> matching;
    for (const TweenPtr& tween : m_tweens) {
        if (StringExt::IsEqual(tween->GetTweenId(), id)) {
            matching.push_back(tween.get());
        }
    }
    return matching;
}

void CTweenChainer::Rest() {
    for (const TweenPtr& tween : m_tweens) {
        // Tweens that are not playing are not noted, so their ids alone give Wake nothing to
        // replay.
        if (tween->IsPlaying()) {
            tween->SetEndAtRest(true);
            m_rested.push_back(tween->GetTweenId());
        }
    }
}

void CTweenChainer::Wake() {
    std::vector<std::string> ended;
    for (const std::string& id : m_rested) {
        for (ITween* tween : GetExistingTweens(id)) {
            // A tween that has not yet come to its end simply goes on; one that has stopped is
            // collected to be played again.
            tween->SetEndAtRest(false);
            if (!tween->IsPlaying()) {
                ended.push_back(id);
            }
        }
    }
    m_rested.clear();
    if (!ended.empty()) {
        PlayExistingTween(ended);
    }
}

} // namespace Vantor::Tween
