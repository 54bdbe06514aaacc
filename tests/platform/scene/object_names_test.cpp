/*
 * Checks how a "." given for an object name in scene and template files turns into the name of the
 * node that carries an object root component, at or above the node that uses it. Both tests write
 * a scene file beside two fixed templates, load it into a fresh runtime and read the names back
 * from the speakers by node path, or read the load error. The runtime does not exist until Load
 * has run, so Load comes before At and before any direct use of the runtime.
 */
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Makes its node an object.
class Thing final : public platform::Component {
public:
    std::string_view TypeName() const override { return "Thing"; }
    bool IsObjectRoot() const override { return true; }
};

// Names a sender, on its own and in each report.
class Speaker final : public platform::Component {
public:
    // A record inside a list, so name fields are also reached through a nested visit, under keys
    // such as Speaker.m_reports[0].sender.
    struct Report {
        std::string sender;
        void VisitFields(platform::FieldVisitor& v) { platform::ObjectName(v, "sender", sender); }
    };
    std::string_view TypeName() const override { return "Speaker"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::ObjectName(v, "m_sender", m_sender);
        platform::Field(v, "m_reports", m_reports);
    }
    std::string m_sender;
    std::vector<Report> m_reports;
};

// A badge is an object with a plain ribbon and a pin that is an object of its own; a loose part is none.
constexpr const char* kBadge = R"({
  "name": "Badge",
  "components": [{"type": "Thing"}, {"type": "Speaker", "m_sender": ".", "m_reports": [{"sender": "."}, {"sender": "Other"}]}],
  "children": [{"name": "Ribbon", "components": [{"type": "Speaker", "m_sender": "."}]},
               {"name": "Pin", "components": [{"type": "Thing"}, {"type": "Speaker", "m_sender": "."}]}]
})";
// No node here carries a Thing, so the "." can be answered only by an object above the place where
// the template is put.
constexpr const char* kLoose =
    R"({"name": "Loose", "components": [{"type": "Speaker", "m_reports": [{"sender": "."}]}]})";

class ObjectNames : public testing::Test {
protected:
    ObjectNames() {
        assets.Write("scenes/build.json", R"({"scenes": ["Row"]})");
        assets.Write("templates/Badge.json", kBadge);
        assets.Write("templates/Loose.json", kLoose);
    }
    // Takes the JSON list of nodes and wraps it into a whole scene. Every call overwrites Row.json
    // and replaces the runtime, so the types are registered again and references from an earlier
    // At no longer hold.
    platform::Result<void> Load(const std::string& nodes) {
        assets.Write("scenes/Row.json", R"({"nodes": )" + nodes + "}");
        runtime.emplace(assets.Path());
        (*runtime)->GetRegistry().Register<Thing>();
        (*runtime)->GetRegistry().Register<Speaker>();
        // Comes after the registrations, because the file names its components by type and an
        // unregistered type is a load error.
        return (*runtime)->LoadScene("Row");
    }
    // Turns a wrong path into a test failure that names the path, instead of a null dereference.
    Speaker& At(std::string_view path) {
        platform::Node* node = (*runtime)->GetActiveScene()->Find(path);
        Speaker* speaker = node != nullptr ? node->GetComponent<Speaker>() : nullptr;
        if (speaker == nullptr) {
            ADD_FAILURE() << "no speaker at " << path;
            // Static, so the returned reference stays valid; later failed lookups share the same
            // speaker.
            static Speaker none;
            return none;
        }
        return *speaker;
    }

    // Declared before the runtime, so the directory is removed only after the runtime is
    // destroyed.
    testsupport::TempDir assets;
    std::optional<testsupport::TestRuntime> runtime;
};

TEST_F(ObjectNames, ADotNamesTheObjectTheComponentBelongsToOnceTheFileIsBuilt) {
    const platform::Result<void> loaded = Load(R"([
        {"name": "Row", "children": [{"instance": "Badge", "name": "Gold"}]},
        {"name": "Box", "components": [{"type": "Thing"}, {"type": "Speaker", "m_sender": "."}],
         "children": [{"instance": "Loose"}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const struct {
        const char* path;
        std::string Speaker::*field;
        const char* expected;
    } cases[] = {
        {"Row/Gold", &Speaker::m_sender, "Gold"}, // the instance's own name, as its override renames it
        {"Row/Gold/Ribbon", &Speaker::m_sender, "Gold"}, // a plain node below belongs to the object above it
        {"Row/Gold/Pin", &Speaker::m_sender, "Pin"},     // a nested object is its own
        {"Box", &Speaker::m_sender, "Box"},              // a node of the scene file itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(At(c.path).*c.field, c.expected) << c.path;
    }
    // Stops the test here if the list is short, since the next lines index into it.
    ASSERT_EQ(At("Row/Gold").m_reports.size(), 2u);
    EXPECT_EQ(At("Row/Gold").m_reports[0].sender, "Gold") << "inside a list's records too";
    EXPECT_EQ(At("Row/Gold").m_reports[1].sender, "Other") << "a name written out stays";
    EXPECT_EQ(At("Box/Loose").m_reports[0].sender, "Box")
        << "a template of plain nodes takes the object it is in";

    // The "." becomes "Badge", the template's own name, while the instance is being made. The
    // later SetName moves its path to Row/Made but leaves the stored string as it was.
    platform::Result<platform::Node*> made = (*runtime)->Instantiate(
        (*runtime)->LoadTemplate("Badge").Value(), (*runtime)->GetActiveScene()->Find("Row"));
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    made.Value()->SetName("Made");
    EXPECT_EQ(At("Row/Made").m_sender, "Badge") << "an instance made at run time is named as it is made";

    // Given a node instead of a template, this returns the copy itself and not a result. With no
    // parent it lands at the top, so its path is just "Clone".
    platform::Node& clone = (*runtime)->Instantiate(*(*runtime)->GetActiveScene()->Find("Row/Gold"), nullptr);
    clone.SetName("Clone");
    EXPECT_EQ(At("Clone").m_sender, "Gold") << "a clone copies the names its source holds";
}

TEST_F(ObjectNames, ADotThatNamesNoObjectIsALoadError) {
    // The first row fails on a component's own field, the second on a list record that comes from
    // a template. Even then the line names the scene file and the node's path in the scene,
    // Row/Loose.
    const struct {
        const char* nodes;
        const char* line;
    } cases[] = {
        {R"([{"name": "Row", "components": [{"type": "Speaker", "m_sender": "."}]}])",
         R"(scenes/Row.json: node "Row": key Speaker.m_sender: "." names the component's object, but no node)"},
        {R"([{"name": "Row", "children": [{"instance": "Loose"}]}])",
         R"(scenes/Row.json: node "Row/Loose": key Speaker.m_reports[0].sender: "." names)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nodes);
        const platform::Result<void> loaded = Load(c.nodes);
        ASSERT_FALSE(loaded.Ok());
        EXPECT_THAT(loaded.ErrorMessage(), testing::HasSubstr(c.line));
    }

    // No component uses a "." here, so a scene without any object loads.
    ASSERT_TRUE(Load(R"([{"name": "Row"}])").Ok());
    platform::Node& top = (*runtime)->GetActiveScene()->GetRoot();
    const std::size_t before = top.GetChildCount();
    const platform::Result<platform::Node*> made =
        (*runtime)->Instantiate((*runtime)->LoadTemplate("Loose").Value(), nullptr);
    // With a null parent nothing above Loose is an object. The error starts with the template's
    // name, as no scene file is being read.
    ASSERT_FALSE(made.Ok());
    EXPECT_THAT(
        made.ErrorMessage(),
        testing::HasSubstr(R"(template "Loose": node "Loose": key Speaker.m_reports[0].sender: "." names)"));
    EXPECT_EQ(top.GetChildCount(), before) << "nothing of it is made";
}

} // namespace
