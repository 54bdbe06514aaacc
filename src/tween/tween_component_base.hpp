#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/i_tween.hpp"
#include "tween/tween_common_data.hpp"
#include "tween/tween_data.hpp"
#include "tween/tween_target.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Tween {

// An authored tween of one property. It is inert until a chainer registers it: Setup() builds the
// code-driven tween from the authored fields (dropping a running one), and the rest is forwarded to it.
template <class Built> class TweenComponentBase : public platform::Component, public ITween {
public:
    const std::string& GetTweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    void Play() override {
        if (m_tween != nullptr) {
            m_tween->Play();
        }
    }
    void Stop() override {
        if (m_tween != nullptr) {
            m_tween->Stop();
        }
    }
    void FastForward() override {
        if (m_tween != nullptr) {
            m_tween->FastForward();
        }
    }
    bool UpdateTween(float dt) override { return m_tween != nullptr && m_tween->UpdateTween(dt); }
    void SetEndAtRest(bool rest) override {
        if (m_tween != nullptr) {
            m_tween->SetEndAtRest(rest);
        }
    }

    TweenCommonData& GetTweenData() { return m_tweenData; }
    TargetType GetType() const { return m_type; }
    void SetType(TargetType type) { m_type = type; }
    LoopData GetLoopData() const { return m_loopData; }
    void SetLoopData(LoopData loopData) { m_loopData = loopData; }

protected:
    platform::Node& GetTweenObject() const { return m_tweenData.GetTweenObject(GetNode()); }

    TweenCommonData m_tweenData;
    TargetType m_type = TargetType::RectTransform;
    LoopData m_loopData;
    std::unique_ptr<Built> m_tween;
};

// The components whose steps are a list of step records under one field name.
template <class Built, class Step> class TweenStepsComponent : public TweenComponentBase<Built> {
public:
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_tweenData", this->m_tweenData);
        platform::Field(v, "m_type", this->m_type);
        platform::Field(v, m_stepsField, m_steps);
        platform::Field(v, "m_loopData", this->m_loopData);
    }
    void Setup() override {
        this->m_tween = std::make_unique<Built>(this->m_tweenData.m_id, this->m_type, this->GetTweenObject(),
                                                m_steps, this->m_loopData);
    }

    std::vector<Step>& GetSteps() { return m_steps; }

protected:
    // The default target type is the one the code-driven tween defaults to.
    TweenStepsComponent(std::string_view stepsField, TargetType defaultType) : m_stepsField(stepsField) {
        this->m_type = defaultType;
    }

private:
    std::string_view m_stepsField;
    std::vector<Step> m_steps;
};

} // namespace Vantor::Tween
