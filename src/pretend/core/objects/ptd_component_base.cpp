/*
 * Ties a component's destruction to its owner, which drops it from its own lists and tells the
 * scene controller.
 */
#include "pretend/core/objects/ptd_component_base.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

bool PtdComponentBase::IsLeaving() const {
    return IsDestroyed() || GetNode().IsBeingDestroyed();
}

void PtdComponentBase::OnDestroy() {
    if (m_owner != nullptr) {
        m_owner->ForgetComponent(*this);
    }
}

} // namespace Vantor::Pretend
