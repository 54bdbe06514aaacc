/*
 * Checks how scene files place instances of templates: references inside an instance, changes laid
 * over the template, templates inside templates, and relative paths. Each test writes its scene as
 * JSON into a temporary directory through Load, which starts a new runtime on it, and then looks
 * at the nodes by path. The last test goes the other way: it dumps a loaded tree as text, in a
 * lean and a full form, and loads both again to compare them.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/field_dump.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using testsupport::Probe;

// A card with two probes, a face and a back; its references are relative to the node that holds them.
constexpr const char* kCard = R"({
  "name": "Card", "rect": {"sizeDelta": [50, 60]},
  "components": [{"type": "Probe", "m_count": 1, "m_label": "card", "m_target": {"node": "./Face"},
                  "m_entries": [{"label": "first", "node": {"node": "./Face"}}, {"label": "second"}]},
                 {"type": "Probe", "m_count": 2, "m_other": {"node": "."}}],
  "children": [{"name": "Face", "components": [{"type": "Probe", "m_target": {"node": ".."}}]},
               {"name": "Back"}]
})";

class Instances : public testing::Test {
protected:
    Instances() {
        // Row is the scene that Load writes; Lean and Full are written later by the dump test,
        // into the same directory.
        assets.Write("scenes/build.json", R"({"scenes": ["Row", "Lean", "Full"]})");
        assets.Write("templates/Card.json", kCard);
        // Both children are instances of Card under names of their own, so paths and changes can
        // tell them apart.
        assets.Write("templates/Pair.json",
                     R"({"name": "Pair", "children": [{"instance": "Card", "name": "Left"},
                                                      {"instance": "Card", "name": "Right"}]})");
    }
    // Loads a fresh run on a scene of these nodes.
    platform::Result<void> Load(const std::string& nodes) {
        assets.Write("scenes/Row.json", R"({"nodes": )" + nodes + "}");
        // Replaces a runtime from an earlier call, so a test may load repeatedly. Nodes and probes
        // obtained before are gone after this.
        runtime.emplace(assets.Path());
        // Must come before LoadScene, because the scene and the templates name the component type
        // Probe.
        testsupport::RegisterProbe((*runtime)->GetRegistry(), journal);
        return (*runtime)->LoadScene("Row");
    }
    platform::Node& Find(std::string_view path) {
        platform::Node* node = (*runtime)->GetActiveScene()->Find(path);
        if (node == nullptr) {
            ADD_FAILURE() << "no node " << path;
            // The failure is recorded but the test goes on, so the caller still needs a real node
            // to refer to; this one has no probes or children.
            return (*runtime)->CreateNode("missing");
        }
        return *node;
    }
    // The probes come in the order of the components, so index 0 is the first one in the
    // template's list. The list is empty if the node has none.
    std::vector<Probe*> Probes(std::string_view path) {
        std::vector<Probe*> probes;
        Find(path).GetComponents(probes);
        return probes;
    }

    // The directory and the journal are declared before the runtime and so outlive it.
    testsupport::TempDir assets;
    testsupport::Journal journal;
    std::optional<testsupport::TestRuntime> runtime;
};

TEST_F(Instances, AnInstanceIsTheTemplateWithItsReferencesPointingIntoItself) {
    const platform::Result<void> loaded = Load(R"([{"name": "Row", "children": [{"instance": "Card"}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const std::vector<Probe*> probes = Probes("Row/Card");
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->m_count, 1);
    EXPECT_EQ(probes[0]->m_target, &Find("Row/Card/Face"));
    // m_other refers to a component, and the path names a node: the first Probe on that node is
    // taken, here the other probe and not the holder itself.
    EXPECT_EQ(probes[1]->m_other, probes[0]) << "\".\" is the holding node";
    EXPECT_EQ(Probes("Row/Card/Face")[0]->m_target, &Find("Row/Card"));
    EXPECT_EQ(Find("Row/Card").GetRectTransform().GetSizeDelta(), (platform::Vector2{50, 60}));
    EXPECT_EQ(Find("Row/Card").GetChildCount(), 2u);
}

TEST_F(Instances, AnInstanceChangesOnlyWhatItNames) {
    // The first Probe entry changes the template's first probe and the second its second; Image
    // has no counterpart and is added. Children are matched by name: Face is changed in place,
    // while Extra is new and comes after the template's two. From Extra, "../Back" climbs to
    // Second and goes down to its Back, a node that comes from the template and not from this
    // text.
    const platform::Result<void> loaded = Load(R"([{"name": "Row", "children": [
        {"instance": "Card"},
        {"instance": "Card", "name": "Second", "rect": {"anchoredPosition": [5, 0]},
         "components": [{"type": "Probe", "m_count": 7}, {"type": "Probe", "m_label": "two"}, {"type": "Image"}],
         "children": [{"name": "Face", "active": false, "components": [{"type": "Probe", "m_label": "face"}]},
                      {"name": "Extra", "components": [{"type": "Probe", "m_target": {"node": "../Back"},
                                                        "m_other": {"node": "Row/Card"}}]}]}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    platform::Node& second = Find("Row/Second");
    EXPECT_EQ(second.GetRectTransform().GetAnchoredPosition(), (platform::Vector2{5, 0}));
    EXPECT_EQ(second.GetRectTransform().GetSizeDelta(), (platform::Vector2{50, 60})) << "kept";
    const std::vector<Probe*> probes = Probes("Row/Second");
    // Still two: the entries in the scene were laid over the template's probes, not added behind
    // them.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->m_count, 7);
    EXPECT_EQ(probes[0]->m_label, "card") << "matched by type and index, the rest kept";
    EXPECT_EQ(probes[0]->m_target, &Find("Row/Second/Face"));
    EXPECT_EQ(probes[1]->m_count, 2);
    EXPECT_EQ(probes[1]->m_label, "two");
    EXPECT_NE(second.GetComponent<platform::Image>(), nullptr) << "a component of a new type is added";
    platform::Node& face = Find("Row/Second/Face");
    EXPECT_FALSE(face.IsActiveSelf());
    EXPECT_EQ(Probes("Row/Second/Face")[0]->m_label, "face");
    EXPECT_EQ(Probes("Row/Second/Face")[0]->m_target, &second)
        << "matched child keeps its remapped reference";
    ASSERT_EQ(second.GetChildCount(), 3u);
    EXPECT_EQ(second.GetChild(2).GetName(), "Extra");
    EXPECT_EQ(Probes("Row/Second/Extra")[0]->m_target, &Find("Row/Second/Back"));
    EXPECT_EQ(Probes("Row/Second/Extra")[0]->m_other, Probes("Row/Card")[0]) << "absolute paths still work";
    EXPECT_TRUE(Find("Row/Card/Face").IsActiveSelf()) << "the other instance is untouched";
    EXPECT_EQ(Probes("Row/Card")[0]->m_count, 1);
}

TEST_F(Instances, AListIsChangedByElementIndexOrGivenWhole) {
    // An object in place of a list changes single elements, with the index counted from 0 as the
    // key: "1" renames the second entry and leaves the first alone. An array replaces the list, so
    // its one element starts from defaults, without the reference to Face that the template's
    // first entry had.
    const platform::Result<void> loaded = Load(R"([{"name": "Row", "children": [
        {"instance": "Card", "name": "Changed",
         "components": [{"type": "Probe", "m_entries": {"1": {"label": "new"}}}]},
        {"instance": "Card", "name": "Whole", "components": [{"type": "Probe", "m_entries": [{"label": "only"}]}]}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const std::vector<Probe::Entry>& changed = Probes("Row/Changed")[0]->m_entries;
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].label, "first");
    EXPECT_EQ(changed[0].node, &Find("Row/Changed/Face"))
        << "an element not named keeps its remapped reference";
    EXPECT_EQ(changed[1].label, "new");
    const std::vector<Probe::Entry>& whole = Probes("Row/Whole")[0]->m_entries;
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].label, "only");
    EXPECT_EQ(whole[0].node, nullptr) << "nothing of the template's first element is kept";
}

TEST_F(Instances, TemplatesHoldInstancesOfOtherTemplates) {
    // The change names Right, which is itself an instance within Pair, so it has to reach through
    // two templates to the Card's first probe. The 1 and the label come from Card; only the count
    // of Right becomes 9.
    const platform::Result<void> loaded = Load(
        R"([{"instance": "Pair", "children": [{"name": "Right", "components": [{"type": "Probe", "m_count": 9}]}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(Probes("Pair/Left/Face")[0]->m_target, &Find("Pair/Left"));
    // Each Face refers to its parent by "..", so the two instances of Card must not end up sharing
    // one target.
    EXPECT_EQ(Probes("Pair/Right/Face")[0]->m_target, &Find("Pair/Right"));
    EXPECT_EQ(Probes("Pair/Left")[0]->m_count, 1);
    EXPECT_EQ(Probes("Pair/Right")[0]->m_count, 9);
}

TEST_F(Instances, RelativeReferencesClimbAndDescendFromTheHoldingNode) {
    // The probe sits on B in the tree A with children B and D, where B has a child C. "../B/./C"
    // climbs to A, goes down to B, stays there and goes down to C. "A/D" does not begin with a dot
    // and so starts at the scene's top level.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {{".", "A/B"},    {"..", "A"},           {"./C", "A/B/C"},
                 {"../D", "A/D"}, {"../B/./C", "A/B/C"}, {"A/D", "A/D"}};
    for (const auto& c : cases) {
        // Names the path in a failure message, since the six cases run the same lines.
        SCOPED_TRACE(c.path);
        const platform::Result<void> loaded = Load(
            std::string(
                R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "m_target": {"node": ")") +
            c.path + R"("}}], "children": [{"name": "C"}]}, {"name": "D"}]}])");
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        EXPECT_EQ(Probes("A/B")[0]->m_target, &Find(c.expected));
    }
}

TEST_F(Instances, ADumpWithoutDefaultsReadsBackAsTheSameTree) {
    // The tree gives each form of reference a case: below the holder, to the parent, below a
    // sibling, and, from Far, to a node under another top-level node.
    const platform::Result<void> loaded = Load(R"([{"name": "Row", "children": [
        {"instance": "Card", "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "Note", "components": [{"type": "Probe", "m_target": {"node": "Row/Card/Back"},
                                         "m_entries": [{"node": {"node": "Row"}}]}]}]},
        {"name": "Far", "components": [{"type": "Probe", "m_target": {"node": "Row/Card/Back"}}]}])");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    platform::Node& row = Find("Row");
    // Without the registry the dump writes each field out; with it, fields at their defaults are
    // left out.
    const std::string full = platform::DumpTree(row, &(*runtime)->GetResources());
    const std::string lean = platform::DumpTree(row, &(*runtime)->GetResources(), &(*runtime)->GetRegistry());
    EXPECT_THAT(lean, testing::Not(testing::HasSubstr(R"("active")")));
    EXPECT_THAT(lean, testing::Not(testing::HasSubstr(R"("pivot")")));
    EXPECT_THAT(lean, testing::Not(testing::HasSubstr(R"("m_template")")));
    EXPECT_THAT(lean, testing::HasSubstr(R"("sizeDelta": [50, 60])"));
    EXPECT_THAT(lean, testing::HasSubstr(R"("m_target": {"node": "./Face"})")) << "relative below the holder";
    EXPECT_THAT(lean, testing::HasSubstr(R"("m_target": {"node": ".."})")) << "relative to the parent";
    EXPECT_THAT(lean, testing::HasSubstr(R"("m_target": {"node": "../Card/Back"})")) << "below a sibling";
    EXPECT_THAT(lean, testing::HasSubstr(R"("m_entries": [{"node": {"node": ".."}}])"))
        << "an element's fields at their defaults left out, its reference relative too";
    EXPECT_THAT(platform::DumpSceneFile((*runtime)->GetActiveScene()->GetRoot(), &(*runtime)->GetResources(),
                                        (*runtime)->GetRegistry()),
                testing::HasSubstr(R"("m_target": {"node": "Row/Card/Back"})"))
        << "absolute from a top-level node, whose parent is outside the file";
    // Guards against defaults creeping back into the lean form beyond the few names checked above.
    EXPECT_LT(lean.size(), full.size() / 2);

    // Both forms read back as the same tree: the lean one, and the one that writes every default out.
    for (const auto& [scene, text] : {std::pair{"Lean", lean}, std::pair{"Full", full}}) {
        SCOPED_TRACE(scene);
        // The dumped node becomes the one top-level node of a new scene file. Its references point
        // at nodes within Row, so they resolve although Far is not in the text.
        assets.Write(std::string("scenes/") + scene + ".json", R"({"nodes": [)" + text + "]}");
        // Stays on the running runtime instead of using Load, which would start a new one on the
        // scene Row.
        const platform::Result<void> reread = (*runtime)->LoadScene(scene);
        ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
        // Find looks in the scene just loaded, so this is the new Row. The full form is the one
        // compared, because it shows the defaults too: a field that the lean form wrongly left out
        // would differ here.
        EXPECT_EQ(platform::DumpTree(Find("Row"), &(*runtime)->GetResources()), full);
    }
}

} // namespace
