/*
 * Sums frame time while no touch or key is held, and reports a change only when m_resting flips.
 */
#include "ui/rest_clock.hpp"

#include "platform/ui/input.hpp"

namespace Vantor::UI {

RestClock::Change RestClock::Update(const platform::Input& input, float dt) {
    if (input.GetTouchCount() > 0 || !input.GetKeysHeld().empty()) {
        m_still = 0.0f;
        if (m_resting) {
            m_resting = false;
            return Change::Wakes;
        }
        return Change::None;
    }
    m_still += dt;
    // Without the m_resting test, Rests would be reported again every idle frame.
    if (!m_resting && m_still >= kRestAfter) {
        m_resting = true;
        return Change::Rests;
    }
    return Change::None;
}

} // namespace Vantor::UI
