/*
 * Registers each key with its owning component, which then holds the key's address in construction
 * order.
 */
#include "platform/core/save_key.hpp"

#include "platform/core/component.hpp"

namespace platform {

SaveKey::SaveKey(Component& owner, std::string_view name, std::string_view form, std::string_view meaning)
    : m_name(name), m_form(form), m_meaning(meaning) {
    owner.m_saveKeys.push_back(this);
}

} // namespace platform
