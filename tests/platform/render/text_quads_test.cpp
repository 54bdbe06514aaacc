/*
 * Checks the quads that BuildDrawList makes for a Text component: how lines wrap, where they sit
 * in the label's rectangle, whether they are clipped, and when they are laid out again. The
 * fixture builds a canvas with one label, and Build runs the list builder with a measurer whose
 * sizes are easy to work out by hand. That measurer also counts its calls, which is how the
 * relayout tests tell a kept layout from a new one.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "testing/test_runtime.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

// Each byte is 10 px wide; a line is the pixel size tall. Counts its calls.
class CountingMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, int pixelSize) override {
        ++calls;
        return {static_cast<float>(text.size() * 10), static_cast<float>(pixelSize)};
    }
    int calls = 0;
};

class TextQuads : public ::testing::Test {
protected:
    TextQuads() : runtime(testsupport::FixturePath("render"), {400, 400}) {
        Node& canvas = runtime->CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        runtime->ApplyScreenLayout();
        label = &canvas.CreateChild("Label");
        label->GetRectTransform().SetSizeDelta({100, 100});
        text = &label->AddComponent<Text>();
        text->SetSize(20);
        // At 10 px a byte the whole text is 120 px and does not fit the 100 px box, while "aaaa
        // bbbb" is 90 px and does.
        text->SetText("aaaa bbbb cc");
        roots[0] = &canvas;
    }
    // The same measurer and list serve each call, so the call count adds up over builds, and the
    // reference returned shows the latest build.
    const DrawList& Build() {
        BuildDrawList(roots, measurer, list);
        return list;
    }

    testsupport::TestRuntime runtime;
    Node* label = nullptr;
    Text* text = nullptr;
    Node* roots[1] = {};
    CountingMeasurer measurer;
    DrawList list;
};

TEST_F(TextQuads, AWrappingTextIsALineAQuadInsideItsRectangleByItsAlignment) {
    text->SetWrap(true);
    const Rect box = label->GetRectTransform().GetWorldBounds();
    const auto quads = Build().GetQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].textLine, "aaaa bbbb");
    EXPECT_EQ(quads[1].textLine, "cc");
    // The block of two 20 px lines sits in the middle; each line is centred.
    EXPECT_FLOAT_EQ(quads[0].corners[1].y, box.YMax() - 30.0f);
    // Two 20 px lines make a block of 40 in a box of 100, which leaves 30 above and below. The
    // first line is 90 px wide and starts 5 px in; the second is 20 px wide and starts 40 px in.
    // Corner 0 is the bottom left and corner 1 the top left, with y growing upwards.
    EXPECT_FLOAT_EQ(quads[1].corners[0].y, box.YMin() + 30.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, box.XMin() + 5.0f);
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, box.XMin() + 40.0f);
    for (const DrawQuad& quad : quads) {
        EXPECT_TRUE(quad.clipped);
        EXPECT_EQ(quad.clip, box);
    }
}

TEST_F(TextQuads, ATextThatSetsNeitherIsOneUnclippedLineAsBefore) {
    // At 290 px the text is far wider than the box, yet without wrapping or a smallest size it is
    // neither broken nor clipped.
    text->SetText("a line far wider than its box");
    const auto quads = Build().GetQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].textLine, "a line far wider than its box");
    EXPECT_FALSE(quads[0].clipped);
}

struct RelayoutCase {
    const char* name;
    std::function<void(Node& label, Text& text)> change;
    bool laysOutAgain;
};

class TextRelayout : public TextQuads, public ::testing::WithParamInterface<RelayoutCase> {};

TEST_P(TextRelayout, LinesAreLaidOutAgainOnlyWhenTheyCouldChange) {
    // With both set, the lines depend on the box and on both sizes, so the cases that change these
    // have something to affect.
    text->SetWrap(true);
    text->SetMinSize(10);
    Build();
    // The first build has to measure; from here on, a higher count means that the lines were laid
    // out again.
    const int first = measurer.calls;
    Build();
    EXPECT_EQ(measurer.calls, first) << "a frame that changes nothing measures nothing";
    GetParam().change(*label, *text);
    Build();
    EXPECT_EQ(measurer.calls > first, GetParam().laysOutAgain);
}

// Position and colour do not enter into the line breaks, and setting the text it already has is no
// change. The other cases change the text, the box, its scale, a font size or the wrapping. A new
// property that affects line breaks belongs here with true, or a stale layout could go unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRelayout,
    ::testing::Values(
        RelayoutCase{"Moved",
                     [](Node& l, Text&) {
                         l.GetRectTransform().SetAnchoredPosition({30, 10});
                     },
                     false},
        RelayoutCase{"Recoloured",
                     [](Node&, Text& changed) {
                         changed.SetColor({1, 0, 0, 1});
                     },
                     false},
        RelayoutCase{"SameText", [](Node&, Text& changed) { changed.SetText("aaaa bbbb cc"); }, false},
        RelayoutCase{"NewText", [](Node&, Text& changed) { changed.SetText("dd"); }, true},
        RelayoutCase{"Resized",
                     [](Node& l, Text&) {
                         l.GetRectTransform().SetSizeDelta({60, 100});
                     },
                     true},
        RelayoutCase{"Scaled",
                     [](Node& l, Text&) {
                         l.GetRectTransform().SetLocalScale({2, 2, 1});
                     },
                     true},
        RelayoutCase{"NewSize", [](Node&, Text& changed) { changed.SetSize(30); }, true},
        RelayoutCase{"NewSmallestSize", [](Node&, Text& changed) { changed.SetMinSize(12); }, true},
        RelayoutCase{"NoLongerWraps", [](Node&, Text& changed) { changed.SetWrap(false); }, true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace platform
