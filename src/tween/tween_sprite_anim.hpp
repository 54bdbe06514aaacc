#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "tween/c_tween.hpp"
#include "tween/i_tween.hpp"
#include "tween/tween_common_data.hpp"
#include "tween/tween_data.hpp"
#include "tween/tween_target.hpp"
#include "tween/tween_target_data.hpp"

#include <memory>
#include <vector>

namespace platform {
class Image;
class Sprite;
} // namespace platform

namespace Vantor::Tween {

// One frame of a sprite animation.
struct SpriteAnimData {
    std::shared_ptr<platform::Sprite> m_sprite;
    float m_duration = 0.0f; // seconds the frame is shown
    float m_maxSize = 0.0f;  // above 0: the image takes the sprite's size, its larger side limited to this

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_sprite", m_sprite);
        platform::Field(v, "m_duration", m_duration);
        platform::Field(v, "m_maxSize", m_maxSize);
    }
};

// Shows its frames one after the other on an image: frame i for its duration (plus the one update every
// node spends at its start), optionally placing the image at m_clipPositions[i].
class TweenSpriteAnim final : public platform::Component, public ITween, public ITweenTarget<TweenAnimData> {
public:
    std::string_view TypeName() const override { return "TweenSpriteAnim"; }
    void VisitFields(platform::FieldVisitor& v) override;

    const std::string& GetTweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    void Setup() override;
    // One node per frame, each from 0 to 1 over the frame's duration, played with the loop settings.
    void Play() override;
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override;
    void Replay();

    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    // Shows frame CurIdx.
    void SetTargetData(const TweenAnimData& data) override;

    TweenCommonData& GetTweenData() { return m_tweenData; }
    std::vector<SpriteAnimData>& GetClips() { return m_clips; }
    std::vector<platform::Vector2>& GetClipPositions() { return m_clipPositions; }
    LoopData GetLoopData() const { return m_loopData; }
    void SetLoopData(LoopData loopData) { m_loopData = loopData; }

private:
    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;
    std::vector<platform::Vector2> m_clipPositions;
    LoopData m_loopData;
    std::unique_ptr<CTween<TweenAnimData>> m_tween;
    platform::Image* m_image = nullptr;
};

} // namespace Vantor::Tween
