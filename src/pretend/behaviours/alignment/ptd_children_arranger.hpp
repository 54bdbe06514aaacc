#pragma once

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Vantor::Pretend {

// Keeps the direct children of its node arranged: whenever their number changes, a new arranger takes
// every child from where it is to its new slot; otherwise the current one goes on.
template <class Arranger> class PtdChildrenArranger : public PtdComponentBase, public IUpdateableComponent {
public:
    void UpdateComponent(float dt) override {
        const int count = static_cast<int>(GetNode().GetChildCount());
        if (count == m_childCount) {
            if (m_arranger) {
                m_arranger->Arrange(dt);
            }
            return;
        }
        m_childCount = count;
        m_arranger.reset();
        if (count == 0) {
            return;
        }
        std::vector<platform::RectTransform*> children;
        children.reserve(GetNode().GetChildCount());
        for (std::size_t i = 0; i < GetNode().GetChildCount(); ++i) {
            children.push_back(&GetNode().GetChild(i).GetRectTransform());
        }
        m_arranger.emplace(Build(children));
    }

protected:
    virtual Arranger Build(std::span<platform::RectTransform* const> children) const = 0;

private:
    std::optional<Arranger> m_arranger;
    int m_childCount = 0;
};

} // namespace Vantor::Pretend
