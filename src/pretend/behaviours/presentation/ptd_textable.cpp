/*
 * A matching event hands its text to SetText, which writes it to m_text and then broadcasts
 * m_onShowEv if m_hasShowEv is set. The active check and the filters sit in OnReceiveEvent, so a
 * direct call to SetText passes both by.
 */
#include "pretend/behaviours/presentation/ptd_textable.hpp"

#include "platform/ui/text.hpp"
#include "pretend/core/events/first_match.hpp"

namespace Vantor::Pretend {

void PtdTextable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_textEvs", m_textEvs);
    platform::Field(v, "m_text", m_text);
    platform::Field(v, "m_hasShowEv", m_hasShowEv);
    platform::Field(v, "m_onShowEv", m_onShowEv);
}

bool PtdTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!GetIsActive()) {
        return false;
    }
    const TextEv* textEv = FirstMatch(m_textEvs, ev, scope);
    if (textEv == nullptr) {
        return false;
    }
    SetText(textEv->m_text);
    return true;
}

void PtdTextable::SetText(const std::string& txt) {
    if (m_text != nullptr) {
        m_text->SetText(txt);
    }
    // Doesn't depend on m_text: with no text component set, the event still goes out.
    if (m_hasShowEv) {
        BroadcastEvent(m_onShowEv);
    }
}

} // namespace Vantor::Pretend
