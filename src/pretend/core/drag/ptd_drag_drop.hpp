#pragma once

#include "platform/core/rect_transform.hpp"
#include "pretend/core/drag/ptd_draggable.hpp"
#include "tween/c_tween_move.hpp"

#include <memory>

namespace Vantor::Pretend {

// A draggable piece with a drop target: a drop elsewhere flies it back to where it started; a drop on the
// target reports success and, when asked, flies it back too. It cannot be picked up while it flies.
class PtdDragDrop final : public PtdDraggable, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdDragDrop"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Remembers where the piece starts: its parent object, the node it sits under and its position.
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnEndSwipe(UI::SwipeEventData ev) override;
    void UpdateComponent(float dt) override;
    void ForgetObject(PtdObject& obj) override;

    bool IsReturning() const { return m_snapBackTween != nullptr; }

private:
    void DropCheck();

    platform::RectTransform* m_dropTarget = nullptr;
    float m_snapBackDuration = 0.0f;
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_snapBackOnSuccess = false;

    PtdObject* m_originParent = nullptr;
    platform::RectTransform* m_originArea = nullptr;
    platform::Vector2 m_originPos{};
    std::unique_ptr<Tween::CTweenMove> m_snapBackTween;
};

} // namespace Vantor::Pretend
