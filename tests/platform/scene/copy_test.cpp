/*
 * Checks what Instantiate makes of a live node tree and of a loaded template: the copied fields,
 * the references between nodes, and the order of the hooks. Probe components carry the references
 * and write their hooks to a shared journal, which the tests compare entry by entry. The last test
 * checks the text that DumpTree writes for a loaded scene.
 */
#include "platform/core/log.hpp"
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

namespace {

using testsupport::Probe;

class Copy : public testing::Test {
protected:
    Copy() { testsupport::RegisterProbe(runtime->GetRegistry(), journal); }
    Probe& AddProbe(platform::Node& node) { return node.AddComponent<Probe>(&journal); }

    // Declared before the runtime and so destroyed after it, because the probes in the runtime's
    // nodes hold the journal's address.
    testsupport::Journal journal;
    testsupport::TestRuntime runtime{testsupport::FixturePath("platform/assets")};
};

TEST_F(Copy, ReferencesInsideTheCopiedTreePointAtTheCopyAndOutsideOnesStay) {
    platform::Node& outside = runtime->CreateNode("Outside");
    Probe& outsideProbe = AddProbe(outside);
    platform::Node& original = runtime->CreateNode("Card");
    original.GetRectTransform().SetAnchoredPosition({10, 20});
    platform::Node& face = original.CreateChild("Face");
    // Inactive is not the default, so the copy has to carry the flag over.
    face.SetActive(false);
    Probe& faceProbe = AddProbe(face);
    Probe& cardProbe = AddProbe(original);
    cardProbe.m_count = 3;
    cardProbe.m_target = &face;
    cardProbe.m_other = &faceProbe;
    // One list covers the three outcomes: a reference to the copied root itself must move to the
    // copy, one to a node outside must stay, and a null must stay null.
    cardProbe.m_entries = {{"in", &original}, {"out", &outside}, {"none", nullptr}};
    faceProbe.m_target = &outside;
    faceProbe.m_other = &outsideProbe;

    platform::Node& copy = runtime->Instantiate(original, nullptr);
    ASSERT_NE(&copy, &original);
    platform::Node* copyFace = copy.Find("Face");
    ASSERT_NE(copyFace, nullptr);
    EXPECT_FALSE(copyFace->IsActiveSelf());
    EXPECT_EQ(copy.GetRectTransform().GetAnchoredPosition(), (platform::Vector2{10, 20}));

    const Probe& copyProbe = *copy.GetComponent<Probe>();
    EXPECT_EQ(copyProbe.m_count, 3);
    EXPECT_EQ(copyProbe.m_target, copyFace);
    EXPECT_EQ(copyProbe.m_other, copyFace->GetComponent<Probe>());
    ASSERT_EQ(copyProbe.m_entries.size(), 3u);
    // The entry pointed at the original root, so it must now point at the root of the copy, not at
    // the node it was copied from.
    EXPECT_EQ(copyProbe.m_entries[0].node, &copy);
    EXPECT_EQ(copyProbe.m_entries[1].node, &outside);
    EXPECT_EQ(copyProbe.m_entries[2].node, nullptr);
    EXPECT_EQ(copyFace->GetComponent<Probe>()->m_target, &outside);
    EXPECT_EQ(copyFace->GetComponent<Probe>()->m_other, &outsideProbe);
    EXPECT_EQ(cardProbe.m_target, &face) << "the original keeps its own references";
    EXPECT_EQ(copyProbe.targetPathAtCreate, "Card/Face") << "OnCreate runs once the whole copy is built";
}

TEST_F(Copy, ComponentsDestroyedThisFrameAreNotCopied) {
    platform::Node& original = runtime->CreateNode("Item");
    original.AddComponent<platform::Image>();
    // The probe is destroyed and the copy made without a step in between, so this is the moment
    // when a component is already given up but its frame has not ended. A copied probe would make
    // the count three.
    original.DestroyComponent(AddProbe(original));
    platform::Node& copy = runtime->Instantiate(original, nullptr);
    EXPECT_EQ(copy.GetComponents().size(), 2u);
    EXPECT_NE(copy.GetComponent<platform::Image>(), nullptr);
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

TEST_F(Copy, CopyGoesUnderTheGivenParentAndGetsHooksOfItsOwn) {
    platform::Node& holder = runtime->CreateNode("Holder");
    platform::Node& original = runtime->CreateNode("Item");
    AddProbe(original);
    // One step gets the original past its own Start. Without it, the journal would later show two
    // Start entries, which cannot be told apart because original and copy are both named Item.
    runtime.Step(1);
    journal.clear();
    platform::Node& copy = runtime->Instantiate(original, &holder);
    EXPECT_EQ(copy.GetParent(), &holder);
    EXPECT_EQ(copy.GetPath(), "Holder/Item");
    // Create and Enable run inside Instantiate, before any step; Start waits for the next step.
    EXPECT_THAT(journal, testing::ElementsAre("Create Item", "Enable Item"));
    journal.clear();
    runtime.Step(1);
    // The single Start belongs to the copy. One Update is the copy's and the other the original's,
    // which is still active.
    EXPECT_THAT(journal, testing::ElementsAre("Start Item", "Update Item", "Update Item"));
}

TEST_F(Copy, TemplateInstancesResolveReferencesWithinThemselves) {
    platform::Node& holder = runtime->CreateNode("Holder");
    platform::Result<platform::Template> card = runtime->LoadTemplate("Card");
    ASSERT_TRUE(card.Ok()) << card.ErrorMessage();
    platform::Result<platform::Node*> first = runtime->Instantiate(card.Value(), &holder);
    platform::Result<platform::Node*> second = runtime->Instantiate(card.Value(), &holder);
    ASSERT_TRUE(first.Ok() && second.Ok());
    for (platform::Node* instance : {first.Value(), second.Value()}) {
        const Probe& probe = *instance->GetComponent<Probe>();
        platform::Node* face = instance->Find("Face");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(probe.m_label, "card");
        // Both instances have the same names and paths, so only comparing pointers shows that each
        // one refers to its own Face and not to the other's.
        EXPECT_EQ(probe.m_target, face);
        EXPECT_EQ(probe.m_other, face->GetComponent<Probe>());
        EXPECT_EQ(face->GetComponent<Probe>()->m_target, instance);
        EXPECT_EQ(probe.targetPathAtCreate, "Holder/Card/Face");
        EXPECT_EQ(instance->GetRectTransform().GetSizeDelta(), (platform::Vector2{200, 300}));
    }
    EXPECT_NE(first.Value(), second.Value());
    // Within an instance the parent's hooks come before the child's, and each node is created and
    // enabled before the next one. The first instance is done before the second begins.
    EXPECT_THAT(journal, testing::ElementsAre("Create Card", "Enable Card", "Create Face", "Enable Face",
                                              "Create Card", "Enable Card", "Create Face", "Enable Face"));
    // Comparing the data of two loads shows that they share one parsed template.
    EXPECT_EQ(runtime->LoadTemplate("Card").Value().data, card.Value().data) << "read once per run";
}

TEST_F(Copy, MissingTemplateAndEmptyTemplateAreErrors) {
    EXPECT_THAT(runtime->LoadTemplate("Gone").ErrorMessage(), testing::HasSubstr("Gone"));
    // A Template that was never loaded gives a failed result, which the caller has to check before
    // using the node.
    EXPECT_FALSE(runtime->Instantiate(platform::Template{}, nullptr).Ok());
}

TEST_F(Copy, DumpWritesTheSubtreeWithFieldsAndReferencePaths) {
    ASSERT_TRUE(runtime->LoadScene("Menu").Ok());
    const std::string dump =
        platform::DumpTree(*runtime->GetActiveScene()->Find("Canvas"), &runtime->GetResources());
    // References are written relative to the node that holds them: ".." is its parent and "."
    // itself. In the third one, the outer "node" is the field of a list entry and the inner one
    // the form of a reference. Defaults such as the pivot appear because no registry is passed to
    // DumpTree.
    for (const char* fragment :
         {R"("name": "Frame")", R"("active": false)", R"("type": "Image")", R"("sprite": "sprite:ui/dot")",
          R"("m_target": {"node": ".."})", R"("m_other": {"node": ".."})", R"("node": {"node": "."})",
          R"("template": "Card")", R"("pivot": [)"}) {
        EXPECT_THAT(dump, testing::HasSubstr(fragment));
    }
}

} // namespace
