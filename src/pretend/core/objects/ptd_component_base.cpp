/*
 * Takes a component that is being destroyed out of its owner's lists.
 */
#include "pretend/core/objects/ptd_component_base.hpp"

#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

void PtdComponentBase::OnDestroy() {
    if (m_owner != nullptr) {
        m_owner->ForgetComponent(*this);
    }
}

} // namespace Vantor::Pretend
