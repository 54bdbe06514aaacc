/*
 * Checks that a scene which cannot be built is refused with one line naming the file, the node,
 * the key and the problem, and that the scene already running carries on untouched. Each table row
 * is a broken list of nodes, loaded over a working Menu scene beside a fixed set of good and bad
 * templates. Two separate tests cover text that is not JSON and nodes nested too deep, the second
 * on both sides of the limit.
 */
#include "platform/core/log.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The path and the key must match in full, since the test looks for them with their quotes and
// colon. The problem may be any part of the message.
struct BrokenScene {
    const char* what;
    const char* nodes; // the scene's "nodes" list
    // Names joined by slashes. A node without a name is given by its place in the list, so the
    // first one under A is "A/#0".
    const char* nodePath;
    // A component's field is written as type and field, with an index for list elements, as in
    // Probe.m_entries[0].node. A key of the node itself stands alone.
    const char* key;
    // When empty, it matches any message and leaves the wording open.
    const char* problem;
};

// A fault inside a template is reported where the scene uses that template: the "broken template"
// row expects node A and key Probe.m_template, with templates/Bad.json only in the problem. An
// instance that has a name is reported under it, so a bad value in its child gives C/Face.
const BrokenScene kBroken[] = {
    {"unknown component", R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Imag"}]}]}])",
     "A/B", "components[0].type", "Imag"},
    {"unknown field", R"([{"name": "A", "components": [{"type": "Image", "colour": [1, 1, 1, 1]}]}])", "A",
     "Image.colour", "unknown"},
    {"wrong value type", R"([{"name": "A", "components": [{"type": "Probe", "m_count": "seven"}]}])", "A",
     "Probe.m_count", ""},
    {"wrong vector in rect", R"([{"name": "A", "rect": {"pivot": [1]}}])", "A", "rect.pivot", ""},
    {"unknown node key", R"([{"name": "A", "colour": 1}])", "A", "colour", "unknown"},
    {"bad node path", R"([{"name": "A", "components": [{"type": "Probe", "m_target": {"node": "A/Nope"}}]}])",
     "A", "Probe.m_target", "A/Nope"},
    {"missing component on node",
     R"([{"name": "A", "components": [{"type": "Probe", "m_other": {"node": "A", "component": "Image"}}]}])",
     "A", "Probe.m_other", "Image"},
    {"wrong component type",
     R"([{"name": "A", "components": [{"type": "Image"}, {"type": "Probe", "m_other": {"node": "A", "component": "Image"}}]}])",
     "A", "Probe.m_other", "Image"},
    {"no component of the field's kind",
     R"([{"name": "A", "components": [{"type": "Probe", "m_other": {"node": "A/B"}}], "children": [{"name": "B", "components": [{"type": "Image"}]}]}])",
     "A", "Probe.m_other", "A/B"},
    {"bad path in list element",
     R"([{"name": "A", "components": [{"type": "Probe", "m_entries": [{"label": "x", "node": {"node": "Z"}}]}]}])",
     "A", "Probe.m_entries[0].node", "Z"},
    {"missing template",
     R"([{"name": "A", "components": [{"type": "Probe", "m_template": {"template": "Gone"}}]}])", "A",
     "Probe.m_template", "Gone"},
    {"missing resource", R"([{"name": "A", "components": [{"type": "Image", "sprite": "sprite:ui/gone"}]}])",
     "A", "Image.sprite", "ui/gone"},
    {"resource of the wrong kind",
     R"([{"name": "A", "components": [{"type": "Image", "sprite": "audio:audio/beep"}]}])", "A",
     "Image.sprite", "expected \"sprite:path\""},
    {"broken template",
     R"([{"name": "A", "components": [{"type": "Probe", "m_template": {"template": "Bad"}}]}])", "A",
     "Probe.m_template", "templates/Bad.json"},
    {"template node reference to its reading's holder",
     R"([{"name": "A", "components": [{"type": "Probe", "m_template": {"template": "Holder"}}]}])", "A",
     "Probe.m_template", "m_target: no node at \"\""},
    {"nameless node", R"([{"name": "A", "children": [{"active": true}]}])", "A/#0", "name", "name"},
    {"instance of no template", R"([{"name": "A", "children": [{"instance": "Gone"}]}])", "A/#0", "instance",
     "Gone"},
    {"instance named by a number", R"([{"instance": 3}])", "#0", "instance", "template name"},
    {"instance of a broken template", R"([{"instance": "Bad"}])", "#0", "instance", "templates/Bad.json"},
    {"template that is an instance of itself", R"([{"instance": "Loop"}])", "#0", "instance",
     "contains itself"},
    {"unknown field in an instance's component",
     R"([{"instance": "Card", "name": "C", "components": [{"type": "Probe", "m_cout": 1}]}])", "C",
     "Probe.m_cout", "unknown"},
    {"wrong value in an instance's child",
     R"([{"instance": "Card", "name": "C", "children": [{"name": "Face", "active": 3}]}])", "C/Face",
     "active", "true or false"},
    {"change of an element past a list's end",
     R"([{"instance": "Card", "name": "C", "components": [{"type": "Probe", "m_entries": {"0": {"label": "x"}}}]}])",
     "C", "Probe.m_entries", "no element 0 to change: the list has 0"},
    {"change of an element named by no index",
     R"([{"instance": "Card", "name": "C", "components": [{"type": "Probe", "m_entries": {"01": {"label": "x"}}}]}])",
     "C", "Probe.m_entries", "\"01\" is not an element's index"},
    {"relative path above the file's top",
     R"([{"name": "A", "components": [{"type": "Probe", "m_target": {"node": "../.."}}]}])", "A",
     "Probe.m_target", "no node at \"../..\""},
    {"relative path to no child",
     R"([{"name": "A", "components": [{"type": "Probe", "m_target": {"node": "./Nope"}}]}])", "A",
     "Probe.m_target", "no node at \"./Nope\""},
    {"relative path above a template's top",
     R"([{"name": "A", "components": [{"type": "Probe", "m_template": {"template": "Climber"}}]}])", "A",
     "Probe.m_template", "m_target: no node at \"..\""},
};

// Names the case in test listings in place of its bytes.
void PrintTo(const BrokenScene& c, std::ostream* os) {
    *os << c.what;
}

// Holds nothing but the parameter; each case builds its own directory and runtime.
class SceneErrors : public testing::TestWithParam<BrokenScene> {};

TEST_P(SceneErrors, OneMessageNamesFileNodePathAndKeyAndNothingStarts) {
    const BrokenScene& c = GetParam();
    testsupport::TempDir assets;
    assets.Write("scenes/build.json", R"({"scenes": ["Menu", "Broken"]})");
    // A scene that works, so there is something running for the failed load to leave alone.
    assets.Write("scenes/Menu.json", R"({"nodes": [{"name": "Home", "components": [{"type": "Probe"}]}]})");
    assets.Write("scenes/Broken.json", std::string(R"({"nodes": )") + c.nodes + "}");
    // No component type called Nothing is registered, so this template fails wherever it is used,
    // as a field's value or as an instance.
    assets.Write("templates/Bad.json", R"({"name": "Bad", "components": [{"type": "Nothing"}]})");
    assets.Write("templates/Holder.json",
                 R"({"name": "Holder", "components": [{"type": "Probe", "m_target": {"node": ""}}]})");
    // A valid template for the rows that override parts of an instance. Its Probe sets no entries,
    // so a change to element 0 meets a list of 0.
    assets.Write("templates/Card.json", R"({"name": "Card", "components": [{"type": "Probe"}],
                                            "children": [{"name": "Face"}]})");
    // Is an instance of itself, so reading it has to end in an error and not go round for ever.
    assets.Write("templates/Loop.json", R"({"instance": "Loop", "name": "Again"})");
    // The ".." starts at the template's own top node, so it leads out of the template and is
    // refused.
    assets.Write("templates/Climber.json",
                 R"({"name": "Climber", "components": [{"type": "Probe", "m_target": {"node": ".."}}]})");
    // Supplies the real resources, so in the resource rows the path or the kind is at fault and
    // not an absent folder.
    std::filesystem::copy(testsupport::FixturePath("platform/assets/resources"), assets.Path() / "resources",
                          std::filesystem::copy_options::recursive);
    testsupport::TestRuntime runtime(assets.Path());
    testsupport::Journal journal;
    testsupport::RegisterProbe(runtime->GetRegistry(), journal);
    ASSERT_TRUE(runtime->LoadScene("Menu").Ok());
    // Drops what loading Menu has written. The probe's start has not run yet, so it can still show
    // up after the failed load.
    journal.clear();

    const platform::Result<void> result = runtime->LoadScene("Broken");
    ASSERT_FALSE(result.Ok()) << c.what;
    const std::string& message = result.ErrorMessage();
    // One problem makes one line, so the message can be logged and read as a single entry.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_THAT(message, testing::StartsWith("scenes/Broken.json: "));
    // The closing quote keeps a longer path from passing: looking for node "A" does not match node
    // "A/B".
    EXPECT_THAT(message, testing::HasSubstr(std::string("node \"") + c.nodePath + "\""));
    // The leading word and the colon do the same for keys, so "key colour:" is not met by
    // Image.colour.
    EXPECT_THAT(message, testing::HasSubstr(std::string("key ") + c.key + ":"));
    EXPECT_THAT(message, testing::HasSubstr(c.problem));
    // The message handed back to the caller is also in the log, word for word.
    EXPECT_TRUE(runtime->GetLog().Contains(message));
    runtime.Step(1);
    EXPECT_EQ(runtime->GetActiveScene()->GetName(), "Menu");
    // The comparison is exact. Menu's probe starts and updates once, and any hook run by a node of
    // the broken scene would show as an extra line.
    EXPECT_EQ(journal, (testsupport::Journal{"Start Home", "Update Home"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SceneErrors, testing::ValuesIn(kBroken));

TEST(SceneErrorsFile, MalformedJsonNamesTheFile) {
    testsupport::TempDir assets;
    assets.Write("scenes/build.json", R"({"scenes": ["Menu"]})");
    // The text ends inside the list, so there is no node or key to name; only the file and the
    // reason are checked.
    assets.Write("scenes/Menu.json", R"({"nodes": [)");
    testsupport::TestRuntime runtime(assets.Path());
    const platform::Result<void> result = runtime->LoadScene("Menu");
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.ErrorMessage(), testing::StartsWith("scenes/Menu.json: not valid JSON"));
}

// Nodes nest at most 64 levels; a file far deeper must be refused, not overflow the reader's stack.
TEST(SceneErrorsFile, NodesNestAtMost64LevelsAndDeeperOnesAreRefusedWithThePathAndKey) {
    // 64 is the last depth accepted and 65 the first refused. 100000 is deep enough to show that
    // reading stops at the limit instead of recursing to the bottom.
    const struct {
        int levels;
        bool loads;
    } cases[] = {{64, true}, {65, false}, {100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        std::string nodes;
        // Opens every node first and closes them all in the second loop. Two levels give a node n
        // whose children hold one node n with an empty list, so the number counts nodes.
        for (int i = 0; i < c.levels; ++i) {
            nodes += R"({"name": "n", "children": [)";
        }
        for (int i = 0; i < c.levels; ++i) {
            nodes += "]}";
        }
        testsupport::TempDir assets;
        assets.Write("scenes/build.json", R"({"scenes": ["Deep"]})");
        assets.Write("scenes/Deep.json", R"({"nodes": [)" + nodes + "]}");
        testsupport::TestRuntime runtime(assets.Path());
        const platform::Result<void> result = runtime->LoadScene("Deep");
        if (c.loads) {
            EXPECT_TRUE(result.Ok()) << result.ErrorMessage();
            continue;
        }
        ASSERT_FALSE(result.Ok());
        // Checks only the start of the path, since the whole of it repeats the same name dozens of
        // times.
        EXPECT_THAT(result.ErrorMessage(), testing::StartsWith("scenes/Deep.json: node \"n/n/n/"));
        EXPECT_THAT(result.ErrorMessage(),
                    testing::HasSubstr("key children: nodes nest deeper than 64 levels"));
    }
}

} // namespace
