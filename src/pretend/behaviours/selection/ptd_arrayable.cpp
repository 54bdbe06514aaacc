/*
 * Shows a sprite chosen by a key and a value, and can flip through all sprites of the key's row.
 * InitActive builds m_collections for lookup by id and must run before the first Render. Events go
 * through SetKey or SetValue, which save the choice, and then Render, which shows the sprite and
 * points m_curValueData at the row. PlayAnim makes a tween over that row, UpdateComponent drives
 * it, and SetTargetData turns its step index into a sprite.
 */
#include "pretend/behaviours/selection/ptd_arrayable.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "tween/tween_lerp_data.hpp"
#include "util/image_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

PtdArrayable::PtdArrayable() = default;
PtdArrayable::~PtdArrayable() = default;

void PtdArrayable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_keyEvs", m_keyEvs);
    platform::Field(v, "m_valueEvs", m_valueEvs);
    platform::Field(v, "m_selectKeyEvs", m_selectKeyEvs);
    platform::Field(v, "m_animEvs", m_animEvs);
    platform::Field(v, "m_target", m_target);
    platform::Field(v, "m_keyData", m_keyData);
    platform::Field(v, "m_maxSize", m_maxSize);
    platform::Field(v, "m_defaultKeyId", m_defaultKeyId);
    platform::Field(v, "m_defaultValueId", m_defaultValueId);
    platform::Field(v, "m_onAppearAlpha", m_onAppearAlpha);
}

void PtdArrayable::InitActive(Core::ISceneStarter&, IGameController&) {
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    m_collections.clear();
    for (const ArrayImageData& row : m_keyData) {
        auto& sprites = m_collections[row.m_id];
        for (const SpriteData& sprite : row.m_valueData) {
            // With a repeated sprite id in a row, emplace keeps the first and ignores the later
            // ones.
            sprites.emplace(sprite.m_id, sprite.m_sprite);
        }
    }
    // Taken before any event can apply m_onAppearAlpha or a maximum size, so Reinit can bring back
    // the starting look.
    if (m_target != nullptr) {
        m_originAlpha = ImageExtensions::Alpha(*m_target);
        m_originScale = RectTransformExtensions::Scale(m_target->GetRectTransform());
    }
    Render(true);
}

void PtdArrayable::SetKey(std::string key) {
    m_key = std::move(key);
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_keyKey), m_key));
}

void PtdArrayable::SetValue(std::string value) {
    m_value = std::move(value);
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_valueKey), m_value));
}

// Filters are tried in a fixed order: key, value, selection lists, animation. The first kind that
// matches ends the search, except that a key match may also start an animation.
bool PtdArrayable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (FirstMatch(m_keyEvs, ev, scope) != nullptr) {
        SetKey(ev.m_eventId);
        Render(false);
        // A report that both picks a row and asks for a flip-through plays the new row's frames.
        if (const ArrayableAnimEv* animEv = FirstMatch(m_animEvs, ev, scope);
            animEv != nullptr && m_curValueData != nullptr) {
            PlayAnim(*animEv);
        }
        return true;
    }
    if (FirstMatch(m_valueEvs, ev, scope) != nullptr) {
        SetValue(ev.m_eventId);
        Render(false);
        return true;
    }
    for (std::size_t i = 0; i < m_selectKeyEvs.size(); ++i) {
        // The loop ends at the first matching list, so later lists are not asked. Its index is
        // saved to let OnLoaded set the selection of that same list.
        if (m_selectKeyEvs[i].Matches(ev, scope)) {
            SetKey(m_selectKeyEvs[i].GetSelected());
            GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_selectKey), static_cast<int>(i)));
            Render(false);
            return true;
        }
    }
    if (m_curValueData != nullptr) {
        if (const ArrayableAnimEv* animEv = FirstMatch(m_animEvs, ev, scope)) {
            return PlayAnim(*animEv);
        }
    }
    return false;
}

// Reads m_curValueData without a null check, so callers must make sure a row is set.
bool PtdArrayable::PlayAnim(const ArrayableAnimEv& animEv) {
    if (m_curValueData->empty()) {
        return false;
    }
    std::vector<Tween::TweenLerpData> steps;
    steps.reserve(m_curValueData->size());
    // One step per sprite: a row of four gives four steps, each with the event's m_duration.
    for (std::size_t i = 0; i < m_curValueData->size(); ++i) {
        steps.emplace_back(0.0f, 1.0f, animEv.m_duration, 0.0f);
    }
    // Replaces an animation that is still running, so a new event starts again from the first
    // step.
    m_animTween = std::make_unique<Tween::CTween<Tween::TweenAnimData>>(*this, GetNode().GetName());
    m_animTween->Play(std::move(steps), Tween::LoopData{});
    return true;
}

void PtdArrayable::UpdateComponent(float dt) {
    // Dropping the finished tween makes IsAnimating false; the last sprite it showed stays on the
    // target.
    if (m_animTween && !m_animTween->UpdateTween(dt)) {
        m_animTween.reset();
    }
}

// Supplies a single start value of 0 for the tween; the picture depends only on the step index,
// which SetTargetData reads.
Tween::TweenAnimData& PtdArrayable::GetTargetData(Tween::TweenAnimData& data) {
    const float stepStart = 0.0f;
    data.SetTargetData({&stepStart, 1});
    return data;
}

void PtdArrayable::SetTargetData(const Tween::TweenAnimData& data) {
    if (m_target == nullptr || m_curValueData == nullptr || m_curValueData->empty()) {
        return;
    }
    // The row can change while the tween runs, so the index is held within the current one: step
    // 5, begun on a row of six, shows sprite 3 of a row of four. The empty check above keeps
    // size() - 1 from wrapping around.
    const auto step =
        std::min(static_cast<std::size_t>(std::max(data.GetCurIdx(), 0)), m_curValueData->size() - 1);
    m_target->SetSprite((*m_curValueData)[step].m_sprite);
}

// An unknown key leaves both the sprite and the current row as they were. An unknown value keeps
// the old sprite but still switches the row, so an animation can play it. With isInit set, the
// target's size and alpha are left alone.
void PtdArrayable::Render(bool isInit) {
    const auto row = m_collections.find(m_key);
    if (row == m_collections.end()) {
        return;
    }
    if (const auto sprite = row->second.find(m_value); sprite != row->second.end() && m_target != nullptr) {
        m_target->SetSprite(sprite->second);
        if (!isInit) {
            if (m_maxSize > 0.0f) {
                ImageExtensions::SetMaxSize(*m_target, m_maxSize);
            }
            ImageExtensions::SetAlpha(*m_target, m_onAppearAlpha);
        }
    }
    const auto data = std::find_if(m_keyData.begin(), m_keyData.end(),
                                   [this](const ArrayImageData& entry) { return entry.m_id == m_key; });
    // The search cannot fail, because every key in m_collections came from m_keyData. This is a
    // pointer into m_keyData, so that vector must not be changed while it is in use.
    m_curValueData = &data->m_valueData;
}

void PtdArrayable::Reinit() {
    PtdComponentActive::Reinit();
    if (m_target != nullptr) {
        ImageExtensions::SetAlpha(*m_target, m_originAlpha);
        RectTransformExtensions::SetScale(m_target->GetRectTransform(), m_originScale);
    }
}

void PtdArrayable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    const SaveObjectData& saved = GetOwner()->GetObjectData();
    std::string text;
    // Key and value are restored separately, since either may have been saved alone; a missing one
    // keeps its default. The fields are set directly because the data is already saved.
    if (saved.TryGetString(KeyOf(m_keyKey), text)) {
        m_key = text;
        Render(false);
    }
    if (saved.TryGetString(KeyOf(m_valueKey), text)) {
        m_value = text;
        Render(false);
    }
    int list = 0;
    // The range check covers a saved index that no longer fits the configured lists. It runs after
    // the key is restored, because the list is set to m_key.
    if (saved.TryGetInt(KeyOf(m_selectKey), list) && list >= 0 &&
        list < static_cast<int>(m_selectKeyEvs.size())) {
        m_selectKeyEvs[static_cast<std::size_t>(list)].SetSelected(m_key);
    }
}

} // namespace Vantor::Pretend
