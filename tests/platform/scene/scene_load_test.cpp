/*
 * Loads the Menu scene from the fixture assets and checks what was built from it: node layout,
 * component fields, resources, and references between nodes. The fixture's constructor registers
 * the Probe component and then loads the scene, so a test starts with a scene that is loaded but
 * not yet stepped. The tests look nodes up by slash-separated path and read them; only the last
 * one steps the runtime. Probes write to the fixture's journal, which is how that test sees when
 * they start.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/audio.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>

namespace {

using testsupport::Probe;

class SceneLoad : public testing::Test {
protected:
    SceneLoad() {
        // Must come before LoadScene, as the scene holds Probe components and the loader finds
        // their type through the registry.
        testsupport::RegisterProbe(runtime->GetRegistry(), journal);
        const platform::Result<void> loaded = runtime->LoadScene("Menu");
        EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    }
    platform::Node& Find(std::string_view path) {
        platform::Node* node = runtime->GetActiveScene()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    // Declared before the runtime so that it is destroyed after it: probes living in the runtime
    // may still write to it.
    testsupport::Journal journal;
    testsupport::TestRuntime runtime{testsupport::FixturePath("platform/assets")};
};

TEST_F(SceneLoad, NodesGetNamesActiveFlagsAndLayout) {
    platform::Node& frame = Find("Canvas/Frame");
    EXPECT_FALSE(frame.IsActiveSelf());
    const platform::RectTransform& rt = frame.GetRectTransform();
    EXPECT_EQ(rt.GetAnchorMin(), (platform::Vector2{0, 0}));
    EXPECT_EQ(rt.GetAnchorMax(), (platform::Vector2{1, 1}));
    EXPECT_EQ(rt.GetPivot(), (platform::Vector2{0, 1}));
    // With the anchors at the parent's corners the size delta is a difference: the frame is 20
    // narrower and 40 shorter than its parent.
    EXPECT_EQ(rt.GetSizeDelta(), (platform::Vector2{-20, -40}));
    EXPECT_EQ(rt.GetLocalScale(), (platform::Vector3{2, 3, 1}));
    EXPECT_FLOAT_EQ(rt.GetLocalEulerAngles().z, 90.0f);
    EXPECT_EQ(Find("Canvas").GetRectTransform().GetAnchoredPosition(), (platform::Vector2{540, 960}));
    EXPECT_EQ(runtime->GetActiveScene()->GetRootCount(), 2u);
}

TEST_F(SceneLoad, HostComponentFieldsAndResourcesAreRead) {
    EXPECT_EQ(Find("Canvas").GetComponent<platform::Canvas>()->GetSortOrder(), 2);
    const platform::Image& image = *Find("Canvas/Frame").GetComponent<platform::Image>();
    EXPECT_FALSE(image.GetCatchesTouches());
    EXPECT_EQ(image.GetColor(), (platform::Color{1, 0, 0, 0.5f}));
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->rect, (platform::Rect{0, 0, 4, 2}));
    EXPECT_EQ(image.GetSprite()->pivot, (platform::Vector2{0.5f, 0.5f}));
    // The picture's first row is its top one; texture row 0 is the bottom.
    EXPECT_EQ(image.GetSprite()->texture->GetPixel(0, 1), (platform::Color{1, 0, 0, 1}));
    // Column 3 of row 0 is the bottom right pixel of the 4 by 2 picture; its 8-bit alpha of 128
    // becomes 128/255, about 0.502.
    EXPECT_EQ(image.GetSprite()->texture->GetPixel(3, 0), (platform::Color{0, 0, 1, 128.0f / 255.0f}));
    const auto& clip = Find("Music").GetComponent<platform::AudioSource>()->GetClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.1f);
}

TEST_F(SceneLoad, ReferencesResolveToTheBuiltNodesAndComponents) {
    const Probe& probe = *Find("Canvas/Frame").GetComponent<Probe>();
    EXPECT_EQ(probe.m_count, 7);
    // Addresses are compared, so the reference must lead to the very node in the scene and not to
    // an equal copy.
    EXPECT_EQ(probe.m_target, &Find("Canvas"));
    EXPECT_EQ(probe.m_other, Find("Canvas").GetComponent<Probe>());
    ASSERT_EQ(probe.m_entries.size(), 2u);
    EXPECT_EQ(probe.m_entries[0].label, "first");
    EXPECT_EQ(probe.m_entries[0].node, &Find("Canvas/Frame"));
    EXPECT_EQ(probe.m_entries[1].node, nullptr);
    ASSERT_TRUE(probe.m_template);
    EXPECT_EQ(probe.m_template.name, "Card");
}

TEST_F(SceneLoad, SidecarSetsPivotAndPixelsPerUnit) {
    const auto& sprite = Find("Canvas/Frame").GetComponent<Probe>()->m_sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot, (platform::Vector2{0, 1}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 2.0f);
    EXPECT_EQ(sprite->rect, (platform::Rect{0, 0, 8, 2}));
}

TEST_F(SceneLoad, ResourcesAreCachedAndFoldersListInNameOrder) {
    platform::Resources& resources = runtime->GetResources();
    auto first = resources.LoadSprite("ui/dot");
    ASSERT_TRUE(first.Ok());
    // The same pointer that the scene's image holds, so scene loading and direct calls share one
    // cache.
    EXPECT_EQ(first.Value(), Find("Canvas/Frame").GetComponent<platform::Image>()->GetSprite());
    EXPECT_EQ(resources.LoadTexture("ui/dot").Value(), first.Value()->texture);
    const auto all = resources.LoadAllSprites("ui");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "bar");
    EXPECT_EQ(all[1], first.Value());
    EXPECT_TRUE(resources.LoadAllSprites("none").empty());
    EXPECT_FALSE(resources.LoadSprite("ui/none").Ok());
    EXPECT_EQ(resources.PathOf(first.Value().get()), "ui/dot");
}

TEST_F(SceneLoad, NothingStartsBeforeTheFirstFrame) {
    for (const std::string& line : journal) {
        EXPECT_EQ(line.rfind("Start", 0), std::string::npos) << line;
    }
    runtime.Step(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Start Canvas"), journal.end());
    // Frame is inactive, so its probe has not started even after the step.
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Start Frame"), journal.end());
}

} // namespace
