#pragma once

#include "platform/core/component.hpp"

#include <string_view>

namespace platform {

class Node;

// Fades a subtree and switches its input: groups multiply down through the hierarchy.
class CanvasGroup final : public Component {
public:
    std::string_view TypeName() const override { return "CanvasGroup"; }
    void VisitFields(FieldVisitor& visitor) override;

    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // False: the subtree is still hit by touches (so it hides what is under it) but gets no pointer events.
    bool GetInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // False: touches pass through the subtree as if it were not there.
    bool GetBlocksTouches() const { return m_blocksTouches; }
    void SetBlocksTouches(bool blocks) { m_blocksTouches = blocks; }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksTouches = true;
};

// The product of the alphas of the enabled canvas groups on the node and its ancestors.
float EffectiveAlpha(const Node& node);
// False when an enabled canvas group on the node or an ancestor is not interactable.
bool IsInteractable(const Node& node);
// False when an enabled canvas group on the node or an ancestor lets touches through.
bool BlocksTouches(const Node& node);

} // namespace platform
