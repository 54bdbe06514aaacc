/*
 * Hands the text's content and look to a field visitor under fixed names.
 */
#include "platform/ui/text.hpp"

namespace platform {

void Text::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "text", m_text);
    Field(visitor, "color", m_color);
    Field(visitor, "size", m_size);
    Field(visitor, "alignment", m_alignment);
}

} // namespace platform
