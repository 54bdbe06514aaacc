/*
 * Prepares the confetti pieces once and then reuses them for each run of the effect. InitActive
 * builds them through MakePiece, which fills the list the other methods walk. The start and stop
 * events set and clear one flag, and UpdateComponent moves the pieces while it is set. The list
 * holds plain pointers to components that live on the pieces' nodes.
 */
#include "coloring/sticker/confetti_controller.hpp"

#include "coloring/sticker/confetti.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "util/math_extensions.hpp"

#include <string>

namespace Mirabeck::Coloring {

void ConfettiController::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_sprites", m_sprites);
    platform::Field(v, "m_template", m_template);
    platform::Field(v, "m_onStartConfettiEv", m_onStartConfettiEv);
    platform::Field(v, "m_onStopConfettiEv", m_onStopConfettiEv);
    platform::Field(v, "m_area", m_area);
    platform::Field(v, "m_total", m_total);
}

void ConfettiController::InitActive(Vantor::Core::ISceneStarter&, Vantor::Pretend::IGameController&) {
    m_rand = Vantor::MathExtensions::GetRandom();
    // MakePiece dereferences these without asking again. If one is missing the list stays empty,
    // so later events still flip the flag but have no piece to act on.
    if (m_template == nullptr || m_area == nullptr || GetRuntime() == nullptr) {
        return;
    }
    for (int i = 0; i < m_total; ++i) {
        MakePiece(i);
    }
}

void ConfettiController::MakePiece(int index) {
    // Piece 0 is the template itself, so an m_total of 3 makes two copies and names the nodes
    // confetti0 to confetti2.
    platform::Node& piece = index == 0 ? *m_template : GetRuntime()->Instantiate(*m_template, &GetNode());
    piece.SetName("confetti" + std::to_string(index));
    piece.SetParent(&GetNode(), false);
    if (auto* image = piece.GetComponent<platform::Image>(); image != nullptr && !m_sprites.empty()) {
        // The index relies on Range leaving out its upper bound: three sprites must give 0, 1 or
        // 2.
        const int drawn = m_rand->Range(0, static_cast<int>(m_sprites.size()));
        image->SetSprite(m_sprites[static_cast<std::size_t>(drawn)]);
        image->SetNativeSize();
    }
    auto* confetti = piece.GetComponent<Confetti>();
    if (confetti == nullptr) {
        confetti = &piece.AddComponent<Confetti>();
    }
    confetti->InitConfetti(*m_area);
    m_confetties.push_back(confetti);
}

bool ConfettiController::OnActiveEvent(const Vantor::Pretend::BaseSenderEv& ev,
                                       Vantor::Pretend::EventScope scope) {
    if (m_onStartConfettiEv.Matches(ev, scope)) {
        m_isAnimated = true;
        for (Confetti* piece : m_confetties) {
            piece->GetNode().SetActive(true);
        }
        return true;
    }
    if (m_onStopConfettiEv.Matches(ev, scope)) {
        m_isAnimated = false;
        for (Confetti* piece : m_confetties) {
            // Resetting belongs to the stop, since a start merely activates the nodes.
            piece->Reset();
            piece->GetNode().SetActive(false);
        }
        return true;
    }
    return false;
}

void ConfettiController::UpdateComponent(float dt) {
    if (!GetIsActive() || !m_isAnimated) {
        return;
    }
    for (Confetti* piece : m_confetties) {
        piece->UpdateConfetti(dt);
    }
}

} // namespace Mirabeck::Coloring
