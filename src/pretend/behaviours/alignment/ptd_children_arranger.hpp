#pragma once

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Vantor::Pretend {

// Keeps the direct children of its node arranged: whenever they change (one comes, one goes, even both in
// one frame, or their order changes), a new arranger takes every child from where it is to its new slot;
// otherwise the current one goes on.
template <class Arranger> class PtdChildrenArranger : public PtdComponentBase, public IUpdateableComponent {
public:
    void UpdateComponent(float dt) override {
        if (HasSameChildren()) {
            if (m_arranger) {
                m_arranger->Arrange(dt);
            }
            return;
        }
        m_children.clear();
        for (std::size_t i = 0; i < GetNode().GetChildCount(); ++i) {
            m_children.push_back(&GetNode().GetChild(i).GetRectTransform());
        }
        m_arranger.reset();
        if (!m_children.empty()) {
            m_arranger.emplace(Build(m_children));
        }
    }

protected:
    virtual Arranger Build(std::span<platform::RectTransform* const> children) const = 0;

private:
    bool HasSameChildren() const {
        if (GetNode().GetChildCount() != m_children.size()) {
            return false;
        }
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (&GetNode().GetChild(i).GetRectTransform() != m_children[i]) {
                return false;
            }
        }
        return true;
    }

    std::optional<Arranger> m_arranger;
    // The children the arranger was built for, in order.
    std::vector<platform::RectTransform*> m_children;
};

} // namespace Vantor::Pretend
