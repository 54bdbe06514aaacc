/*
 * Checks what an empty required reference does: the component is reported in one error line and
 * becomes inert, as does a component that requires it, while the rest of the scene goes on
 * playing. Each table row supplies the fields of one Needy, which the fixture pastes into a scene
 * file. The test loads and steps that scene, compares the log, the journal of hooks and the
 * component lookups, then clears the log and repeats the log check on a copy made at run time.
 */
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/log_lines.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::Probe;

// Needs one reference of each kind; its hooks go into the journal like a probe's.
class Needy final : public Probe {
public:
    using Probe::Probe;
    std::string_view TypeName() const override { return "Needy"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Required(v, "m_node", m_node);
        platform::Required(v, "m_partner", m_partner);
        platform::Required(v, "m_page", m_page);
        platform::Required(v, "m_picture", m_picture);
        // A list counts as filled even when it is empty or left out; only a null element makes it
        // missing. The "node null" row has no m_steps at all, yet the one line expected is about
        // m_node.
        platform::Required(v, "m_steps", m_steps);
    }

    platform::Node* m_node = nullptr;
    Probe* m_partner = nullptr;
    platform::Template m_page;
    std::shared_ptr<platform::Sprite> m_picture;
    std::vector<platform::Node*> m_steps;
};

// Cannot work without a Needy.
class Reliant final : public Probe {
public:
    using Probe::Probe;
    std::string_view TypeName() const override { return "Reliant"; }
    // Passes inertness on: when the Needy drops out this reference is empty too, but the log still
    // holds only the Needy's line.
    void VisitFields(platform::FieldVisitor& v) override { platform::Required(v, "m_needy", m_needy); }
    Needy* m_needy = nullptr;
};

// Uses a Needy when there is one.
class Watcher final : public Probe {
public:
    using Probe::Probe;
    std::string_view TypeName() const override { return "Watcher"; }
    // Plain fields, so losing the Needy clears the references and leaves the Watcher working. The
    // list keeps its length, with a null in the Needy's place.
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_needy", m_needy);
        platform::Field(v, "m_others", m_others);
    }
    Needy* m_needy = nullptr;
    std::vector<Needy*> m_others;
};

// Fills every required field. Node R stands after the Needy in the scene file, so this also covers
// a reference to a node further down.
constexpr const char* kComplete =
    R"("m_node": {"node": "A"}, "m_partner": {"node": "A"}, "m_page": {"template": "Page"},)"
    R"( "m_picture": "sprite:ui/bar", "m_steps": [{"node": "A"}, {"node": "R"}])";

struct Gap {
    const char* what;
    const char* fields;  // the Needy's fields in the scene file
    const char* missing; // the field the line names; "" when nothing is missing
};

// Each row after the first leaves exactly one field unfilled, which is why the test can expect
// exactly one error line.
const Gap kGaps[] = {
    {"complete", kComplete, ""},
    {"node left out",
     R"("m_partner": {"node": "A"}, "m_page": {"template": "Page"}, "m_picture": "sprite:ui/bar", "m_steps": [])",
     "m_node"},
    {"node null",
     R"("m_node": null, "m_partner": {"node": "A"}, "m_page": {"template": "Page"}, "m_picture": "sprite:ui/bar")",
     "m_node"},
    {"component null",
     R"("m_node": {"node": "A"}, "m_partner": null, "m_page": {"template": "Page"}, "m_picture": "sprite:ui/bar")",
     "m_partner"},
    {"template null",
     R"("m_node": {"node": "A"}, "m_partner": {"node": "A"}, "m_page": null, "m_picture": "sprite:ui/bar")",
     "m_page"},
    {"sprite null",
     R"("m_node": {"node": "A"}, "m_partner": {"node": "A"}, "m_page": {"template": "Page"}, "m_picture": null)",
     "m_picture"},
    {"list element null",
     R"("m_node": {"node": "A"}, "m_partner": {"node": "A"}, "m_page": {"template": "Page"},)"
     R"( "m_picture": "sprite:ui/bar", "m_steps": [{"node": "A"}, null])",
     "m_steps"},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Gap.
void PrintTo(const Gap& c, std::ostream* os) {
    *os << c.what;
}

// Compares whole lines and says nothing about their order or number.
bool Saw(const Journal& journal, const std::string& line) {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

class RequiredRefs : public testing::TestWithParam<Gap> {
protected:
    // WriteAssets runs while m_runtime is being initialised, so it may use only m_assets and the
    // test parameter, never the runtime.
    RequiredRefs() : m_runtime(WriteAssets()) {
        platform::ComponentRegistry& registry = m_runtime->GetRegistry();
        testsupport::RegisterProbe(registry, m_journal);
        // Registered through factories because the constructor needs the journal. They capture the
        // fixture, which outlives its runtime.
        registry.Register([this] { return std::make_unique<Needy>(&m_journal); });
        registry.Register([this] { return std::make_unique<Reliant>(&m_journal); });
        registry.Register([this] { return std::make_unique<Watcher>(&m_journal); });
    }

    std::filesystem::path WriteAssets() {
        m_assets.Write("scenes/build.json", R"({"scenes": ["Gap"]})");
        m_assets.Write("templates/Page.json", R"({"name": "Page"})");
        // The row's fields are pasted right after the type and a comma, so they must hold at least
        // one field and no comma at either end.
        m_assets.Write(
            "scenes/Gap.json",
            std::string(R"({"nodes": [{"name": "A", "components": [{"type": "Probe"}]},)") +
                R"({"name": "Box", "children": [{"name": "N", "components": [{"type": "Needy", )" +
                GetParam().fields + R"(}]}]},)" +
                R"({"name": "R", "components": [{"type": "Reliant", "m_needy": {"node": "Box/N"}},)" +
                R"({"type": "Watcher", "m_needy": {"node": "Box/N"}, "m_others": [{"node": "Box/N"}]}]}]})");
        std::filesystem::copy(testsupport::FixturePath("platform/assets/resources"),
                              m_assets.Path() / "resources", std::filesystem::copy_options::recursive);
        return m_assets.Path();
    }

    // The order matters: the directory must exist before the runtime's initialiser writes into it,
    // and the journal must outlive the components that write to it.
    testsupport::TempDir m_assets;
    Journal m_journal;
    testsupport::TestRuntime m_runtime;
};

TEST_P(RequiredRefs, AnEmptyOneIsOneLineAndAnInertComponentWhileTheRestPlays) {
    const Gap& c = GetParam();
    // The load succeeds in every row: a missing required reference is logged and is not a load
    // error.
    ASSERT_TRUE(m_runtime->LoadScene("Gap").Ok());
    m_runtime.Step(3);
    const bool missing = *c.missing != '\0';

    if (missing) {
        EXPECT_THAT(testsupport::ErrorLines(m_runtime->GetLog()),
                    testing::ElementsAre(std::string("Needy on 'Box/N': missing '") + c.missing + "'"));
    } else {
        EXPECT_THAT(testsupport::ErrorLines(m_runtime->GetLog()), testing::IsEmpty());
    }
    // Lines carry the node's name, not the component's type. An inert Needy leaves no N line, not
    // even Create, while R keeps its lines because the Watcher sits on the same node as the
    // Reliant.
    for (const char* hook : {"Create N", "Start N", "Update N", "Create R", "Update R"}) {
        EXPECT_EQ(Saw(m_journal, hook),
                  !missing || std::string(hook) == "Create R" || std::string(hook) == "Update R")
            << hook;
    }
    EXPECT_TRUE(Saw(m_journal, "Update A"));

    platform::Node* n = m_runtime->GetActiveScene()->Find("Box/N");
    platform::Node* r = m_runtime->GetActiveScene()->Find("R");
    ASSERT_NE(n, nullptr);
    ASSERT_NE(r, nullptr);
    // An inert component cannot be found through its node, though the node itself stays in the
    // scene.
    EXPECT_EQ(n->GetComponent<Needy>() == nullptr, missing);
    EXPECT_EQ(r->GetComponent<Reliant>() == nullptr, missing) << "a component needing an inert one is inert";
    const Watcher* watcher = r->GetComponent<Watcher>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->m_needy == nullptr, missing)
        << "an optional reference to an inert component is cleared";
    EXPECT_THAT(watcher->m_others, testing::ElementsAre(missing ? nullptr : n->GetComponent<Needy>()));

    // Empties the log so that the lines checked below can only come from the copy.
    m_runtime->GetLog().Clear();
    // The copy goes to the top, so its error names 'N' and not 'Box/N'. It is reported even though
    // a lookup on the source node finds no Needy.
    m_runtime->Instantiate(*n, nullptr);
    m_runtime.Step(1);
    if (missing) {
        EXPECT_THAT(testsupport::ErrorLines(m_runtime->GetLog()),
                    testing::ElementsAre(testing::HasSubstr("Needy on 'N': missing")))
            << "a copy is checked when it is made";
    } else {
        EXPECT_THAT(testsupport::ErrorLines(m_runtime->GetLog()), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RequiredRefs, testing::ValuesIn(kGaps));

} // namespace
