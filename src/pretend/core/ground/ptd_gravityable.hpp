#pragma once

#include "pretend/core/collision/runtime_collider_data.hpp"
#include "pretend/core/ground/i_gravityable.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

namespace Vantor::Pretend {

// Lets a released object fall onto the ground, bounce when it came fast, and come back onto the screen
// when it lies partly outside. y grows upwards; speeds are positive downwards.
class PtdGravityable final : public PtdComponentBase, public IGravityable {
public:
    static constexpr float m_initialSpeed = 120.0f;
    // Added at every fall or bounce step.
    static constexpr float m_gravitySpeed = 60.0f;
    static constexpr float m_minSpeedToBounce = 900.0f;
    static constexpr float m_minDistanceFromBottom = 10.0f;
    static constexpr float m_minSpeedToPushUp = 500.0f;
    static constexpr float m_backSpeed = 350.0f;
    static constexpr float m_minShareOnScreen = 0.5f;

    std::string_view TypeName() const override { return "PtdGravityable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A free object that starts the visit with less than half of it on the screen moves wholly onto it.
    void OnStartGame() override;

    platform::RectTransform& GetGroundedArea() const override;
    platform::Rect GetGroundBound() const override;
    bool GetShouldFall() const override { return m_shouldFall; }
    void SetShouldFall(bool shouldFall) override;
    bool GetBeganLanded() const override { return m_beganLanded; }
    void SetBeganLanded(bool landed) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    float GetSpeed() const { return m_speed; }
    bool GetShouldBounce() const { return m_shouldBounce; }

private:
    bool m_useOtherArea = false;
    RuntimeColliderData m_otherArea;

    platform::RectTransform* m_groundArea = nullptr;
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    bool m_shouldBounce = false;
    float m_speed = m_initialSpeed;
    float m_posY = 0.0f;
};

} // namespace Vantor::Pretend
