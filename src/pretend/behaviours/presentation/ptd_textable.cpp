#include "pretend/behaviours/presentation/ptd_textable.hpp"

#include "platform/ui/text.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/save_keys.hpp"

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

std::string PtdTextable::SaveKey() const {
    return std::string(SaveKeys::Text) + GetComponentId();
}

void PtdTextable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    std::string saved;
    if (m_text != nullptr && GetOwner()->GetObjectData().TryGetString(SaveKey(), saved)) {
        m_text->SetText(saved);
    }
}

void PtdTextable::SetText(const std::string& txt) {
    if (m_text != nullptr) {
        m_text->SetText(txt);
    }
    GetOwner()->GetObjectData().InsertPair(KVData(SaveKey(), txt));
    if (m_hasShowEv) {
        BroadcastEvent(m_onShowEv);
    }
}

} // namespace Vantor::Pretend
