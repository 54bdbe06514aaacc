/*
 * Turns a list of sprite frames into a tween with one node per frame. The interpolated value is
 * not used for display: a node running from 0 to 1 merely measures the frame's time, and the
 * holder's node index selects the sprite, size and position. Setup has to come first, since
 * playing, stopping and updating do nothing while there is no tween.
 */
#include "tween/tween_sprite_anim.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "util/image_extensions.hpp"

namespace Vantor::Tween {

void TweenSpriteAnim::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_tweenData", m_tweenData);
    platform::Field(v, "m_clips", m_clips);
    platform::Field(v, "m_clipPositions", m_clipPositions);
    platform::Field(v, "m_loopData", m_loopData);
}

void TweenSpriteAnim::Setup() {
    m_image = m_tweenData.GetTweenObject(GetNode()).GetComponent<platform::Image>();
    m_tween = std::make_unique<CTween<TweenAnimData>>(*this, m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
    if (m_tween == nullptr) {
        return;
    }
    // The nodes are rebuilt on each Play, so changed durations count from the next Play on.
    std::vector<TweenLerpData> nodes;
    nodes.reserve(m_clips.size());
    for (const SpriteAnimData& clip : m_clips) {
        nodes.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
    }
    m_tween->Play(std::move(nodes), m_loopData);
}

void TweenSpriteAnim::Stop() {
    if (m_tween != nullptr) {
        m_tween->Stop();
    }
}

void TweenSpriteAnim::FastForward() {
    if (m_tween != nullptr) {
        m_tween->FastForward();
    }
}

bool TweenSpriteAnim::UpdateTween(float dt) {
    return m_tween != nullptr && m_tween->UpdateTween(dt);
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    // Nothing is read from the image; 0 matches the start value of the nodes.
    const float frameStart = 0.0f;
    data.SetTargetData({&frameStart, 1});
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    if (m_image == nullptr) {
        return;
    }
    const auto frame = static_cast<std::size_t>(data.GetCurIdx());
    // The index comes from nodes made in Play, so m_clips must keep at least that many entries
    // while the tween runs.
    const SpriteAnimData& clip = m_clips[frame];
    m_image->SetSprite(clip.m_sprite);
    if (clip.m_maxSize > 0.0f) {
        ImageExtensions::SetMaxSize(*m_image, clip.m_maxSize);
    }
    // The positions may be fewer than the clips: with 3 clips and 2 positions, frame 2 sets none
    // and the image stays where it is.
    if (frame < m_clipPositions.size()) {
        ImageExtensions::SetPos(*m_image, m_clipPositions[frame]);
    }
}

} // namespace Vantor::Tween
