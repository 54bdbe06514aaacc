#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/events/select_array_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "tween/c_tween.hpp"
#include "tween/tween_target.hpp"
#include "tween/tween_target_data.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class Sprite;
} // namespace platform

namespace Vantor::Pretend {

struct SpriteData {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_id", m_id);
        platform::Field(v, "m_sprite", m_sprite);
    }
    std::string m_id;
    std::shared_ptr<platform::Sprite> m_sprite;
};

// One row of an arrayable's table: a key and its sprites by value.
struct ArrayImageData {
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_id", m_id);
        platform::Field(v, "m_valueData", m_valueData);
    }
    std::string m_id;
    std::vector<SpriteData> m_valueData;
};

// Shows one sprite of a two-level table on its target: the key picks a row, the value a sprite in it.
// Events set either from their event id, step the key through lists, or flip through the current row.
// Key, value and the list positions are saved with the owner.
class PtdArrayable final : public PtdComponentActive,
                           public IUpdateableComponent,
                           public Tween::ITweenTarget<Tween::TweenAnimData> {
public:
    PtdArrayable();
    ~PtdArrayable() override;

    std::string_view TypeName() const override { return "PtdArrayable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void Reinit() override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

    Tween::TweenAnimData& GetTargetData(Tween::TweenAnimData& data) override;
    // Shows the current row's sprite at the animation's step.
    void SetTargetData(const Tween::TweenAnimData& data) override;

    const std::string& GetKey() const { return m_key; }
    bool IsAnimating() const { return m_animTween != nullptr; }

private:
    void Render(bool isInit);
    void SetKey(std::string key);
    void SetValue(std::string value);
    // False, and nothing starts, without a row or with an empty one.
    bool PlayAnim(const ArrayableAnimEv& animEv);

    std::string m_key;
    std::string m_value;
    platform::SaveKey m_keyKey{*this, "array_key", "<id>", "the key: the row of sprites shown"};
    platform::SaveKey m_valueKey{*this, "array_value", "<id>", "the value: the sprite of the row shown"};
    platform::SaveKey m_selectKey{*this, "select_key", "<id>",
                                  "the index of the list in `m_selectKeyEvs` that chose the key last"};
    std::vector<ArrayableEv> m_keyEvs;
    std::vector<ArrayableEv> m_valueEvs;
    std::vector<SelectArrayEv> m_selectKeyEvs;
    std::vector<ArrayableAnimEv> m_animEvs;
    platform::Image* m_target = nullptr;
    std::vector<ArrayImageData> m_keyData;
    float m_maxSize = 0.0f;
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    float m_onAppearAlpha = 1.0f;

    std::map<std::string, std::map<std::string, std::shared_ptr<platform::Sprite>>> m_collections;
    platform::Vector2 m_originScale{1.0f, 1.0f};
    float m_originAlpha = 1.0f;
    const std::vector<SpriteData>* m_curValueData = nullptr;
    std::unique_ptr<Tween::CTween<Tween::TweenAnimData>> m_animTween;
};

} // namespace Vantor::Pretend
