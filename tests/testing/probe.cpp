/*
 * Turns component hooks into journal lines and callbacks, so a test can check their order or act
 * in the middle of one. Note writes the line before it calls onHook, and OnUpdate runs its
 * one-shot call after both.
 */
#include "testing/probe.hpp"

#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"

#include <utility>

namespace testsupport {

void Probe::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_count", m_count);
    platform::Field(v, "m_label", m_label);
    platform::Field(v, "m_target", m_target);
    platform::Field(v, "m_other", m_other);
    platform::Field(v, "m_entries", m_entries);
    platform::Field(v, "m_template", m_template);
    platform::Field(v, "m_sprite", m_sprite);
}

void Probe::OnCreate() {
    targetPathAtCreate = m_target != nullptr ? m_target->GetPath() : "";
    Note("Create");
}

void Probe::OnUpdate(float) {
    Note("Update");
    // The member is emptied before the call, so the callback may set a new onUpdate for the next
    // update.
    if (auto call = std::exchange(onUpdate, nullptr)) {
        call(*this);
    }
}

void Probe::Note(std::string_view hook) {
    if (m_journal != nullptr) {
        m_journal->push_back(std::string(hook) + " " + GetNode().GetName());
    }
    if (onHook) {
        onHook(*this, hook);
    }
}

void RegisterProbe(platform::ComponentRegistry& registry, Journal& journal) {
    // The factory keeps a reference, so journal must outlive the registry's use of it.
    registry.Register([&journal] { return std::make_unique<Probe>(&journal); });
}

} // namespace testsupport
