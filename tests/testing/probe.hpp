#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ComponentRegistry;
class Sprite;
} // namespace platform

namespace testsupport {

// The hooks probes saw, as "<hook> <node name>" lines ("Create A", "Start A", "Update A", "Pause A on").
using Journal = std::vector<std::string>;

// A component that writes every hook into a journal and carries a field of each kind scene files and
// copies handle, so tests can check both lifecycle order and field traffic.
class Probe : public platform::Component {
public:
    struct Entry {
        std::string label;
        platform::Node* node = nullptr;
        void VisitFields(platform::FieldVisitor& v) {
            platform::Field(v, "label", label);
            platform::Field(v, "node", node);
        }
    };

    explicit Probe(Journal* journal = nullptr) : m_journal(journal) {}
    std::string_view TypeName() const override { return "Probe"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void OnCreate() override;
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate(float) override;
    void OnPause(bool paused) override { Note(paused ? "Pause on" : "Pause off"); }
    void OnDestroy() override { Note("Destroy"); }

    int m_count = 0;
    std::string m_label;
    platform::Node* m_target = nullptr;
    Probe* m_other = nullptr;
    std::vector<Entry> m_entries;
    platform::Template m_template;
    std::shared_ptr<platform::Sprite> m_sprite;
    // The path m_target had when OnCreate ran ("" without a target), to check what was built by then.
    std::string targetPathAtCreate;
    // Runs in OnUpdate once, then is cleared.
    std::function<void(Probe&)> onUpdate;
    // Runs after every hook is noted, with the hook's journal word ("Enable", "Update", ...).
    std::function<void(Probe&, std::string_view hook)> onHook;

private:
    void Note(std::string_view hook);
    Journal* m_journal;
};

// Registers "Probe" writing into journal.
void RegisterProbe(platform::ComponentRegistry& registry, Journal& journal);

} // namespace testsupport
