/*
 * Puts the text of a matching event on a text element, saves it with the owner and can announce
 * the change. OnLoaded writes the saved text straight to the element, bypassing SetText and so its
 * save and event.
 */
#include "pretend/behaviours/presentation/ptd_textable.hpp"

#include "platform/ui/text.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

void PtdTextable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_textEvs", m_textEvs);
    platform::Field(v, "m_text", m_text);
    platform::Field(v, "m_hasShowEv", m_hasShowEv);
    platform::Field(v, "m_onShowEv", m_onShowEv);
}

bool PtdTextable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const TextEv* textEv = FirstMatch(m_textEvs, ev, scope);
    if (textEv == nullptr) {
        return false;
    }
    SetText(textEv->m_text);
    return true;
}

void PtdTextable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    std::string saved;
    if (m_text != nullptr && GetOwner()->GetObjectData().TryGetString(KeyOf(m_saveKey), saved)) {
        m_text->SetText(saved);
    }
}

// Without a text element, the text is still saved and announced. The event goes last, so its
// receivers find the new text already shown and saved.
void PtdTextable::SetText(const std::string& txt) {
    if (m_text != nullptr) {
        m_text->SetText(txt);
    }
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_saveKey), txt));
    if (m_hasShowEv) {
        BroadcastEvent(m_onShowEv);
    }
}

} // namespace Vantor::Pretend
