#pragma once

#include <string_view>

namespace platform {

class Component;

// A key a component writes into a save, declared once as a member of that component: the component builds
// the keys it reads and writes from this declaration, and the component reference lists the declarations of
// a fresh component, so the reference cannot leave out or misname a key the code writes. `form` says how the
// written key goes on after the name ("<id>" for a pretend component's id), `meaning` what its value holds.
class SaveKey {
public:
    SaveKey(Component& owner, std::string_view name, std::string_view form, std::string_view meaning);
    SaveKey(const SaveKey&) = delete;
    SaveKey& operator=(const SaveKey&) = delete;

    std::string_view GetName() const { return m_name; }
    std::string_view GetForm() const { return m_form; }
    std::string_view GetMeaning() const { return m_meaning; }

private:
    std::string_view m_name;
    std::string_view m_form;
    std::string_view m_meaning;
};

} // namespace platform
