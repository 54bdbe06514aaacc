#pragma once

#include "platform/core/random.hpp"
#include "pretend/core/events/base_receiver_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Node;
class RectTransform;
class Sprite;
} // namespace platform

namespace Mirabeck::Coloring {

class Confetti;

// A celebration: pieces of confetti fall through an area while the effect runs, started and stopped by
// pretend events. The pieces are the template node and copies of it, made once when the scene starts.
class ConfettiController final : public Vantor::Pretend::PtdComponentActive,
                                 public Vantor::Pretend::IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "ConfettiController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                    Vantor::Pretend::IGameController& gameController) override;
    bool OnActiveEvent(const Vantor::Pretend::BaseSenderEv& ev, Vantor::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    bool GetIsAnimated() const { return m_isAnimated; }
    const std::vector<Confetti*>& GetConfetties() const { return m_confetties; }

private:
    void MakePiece(int index);

    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;
    platform::Node* m_template = nullptr;
    Vantor::Pretend::BaseReceiverEv m_onStartConfettiEv;
    Vantor::Pretend::BaseReceiverEv m_onStopConfettiEv;
    platform::RectTransform* m_area = nullptr;
    int m_total = 0;

    std::vector<Confetti*> m_confetties;
    std::optional<platform::Random> m_rand;
    bool m_isAnimated = false;
};

} // namespace Mirabeck::Coloring
