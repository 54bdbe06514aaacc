/*
 * Checks the colour pages, the swatches and the style panel through the buttons a player presses.
 * Most tests share a fixture on the shipped palette; the last two build their own assets with a
 * short or empty palette. The helpers Flip and TapSwatch depend on each other's timing: a swatch
 * is found on the page at rest in the centre, so a flip has to finish before one is tapped. Sound
 * checks silence earlier audio first where the same sound has already played.
 */
#include "audio/sfx_manager.hpp"
#include "coloring/game/color_pick.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "coloring/game/texture_picker_controller.hpp"
#include "coloring_fixture.hpp"
#include "platform/core/rect_transform.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using gametest::ColoringSceneTest;
using Mirabeck::Coloring::ColoringPickerController;
using Mirabeck::Coloring::TexturePickerController;
using Mirabeck::Coloring::TextureType;

constexpr const char* kNext = "Canvas/Main/ColorPicker/ButtonNext";
constexpr const char* kPrev = "Canvas/Main/ColorPicker/ButtonPrev";
constexpr const char* kToggle = "Canvas/Main/Style/StyleToggle";
// 0.1 s is 6 frames at 1/60 s, so 9 leave some to spare.
constexpr int kSlideFrames = 9; // a page slides for 0.1 s

class PickersTest : public ColoringSceneTest {
protected:
    // Looked up on each call, so it still refers to the current scene after Reopen.
    ColoringPickerController& Colors() { return *Run().Level().GetColorPicker(); }
    TexturePickerController& Styles() { return *Run().Level().GetTexturePicker(); }
    void Flip(const char* button) {
        Run().TapNode(button);
        // Added to the frames of the tap itself, so the slide is over and the lock released when
        // Flip returns.
        Run().Step(kSlideFrames);
    }
    // The page at the centre of the selector area: the one a child sees.
    int ShownPage() {
        // Stays -1 when no active page is within half a unit of the centre, as in the middle of a
        // slide.
        int shown = -1;
        for (std::size_t i = 0; i < Colors().GetPages().size(); ++i) {
            platform::RectTransform& page = *Colors().GetPages()[i];
            if (page.GetNode().IsActiveSelf() && std::abs(page.GetAnchoredPosition().x) < 0.5f) {
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    // Swatch "number" of the page shown now.
    void TapSwatch(int number) {
        // Numbers count from 1, so swatch 3 is index 2. A page must be at rest, because
        // ShownPage's -1 would become a huge index here.
        const auto& picks = Colors().GetColorPicks()[static_cast<std::size_t>(ShownPage())];
        Run().Tap(Run().PointOf(picks[static_cast<std::size_t>(number - 1)]->GetNode()));
    }
    void TapStyle(const char* name) { Run().TapNode(std::string("Canvas/Main/Style/StylePanel/") + name); }
};

TEST_F(PickersTest, PagesFlipBothWaysAndWrapAround) {
    struct Case {
        std::vector<const char*> presses;
        int shown;
    };
    // The shipped palette has three pages, starting at 0. Two presses back and one forward go 0,
    // 2, 1, 2, which crosses the wrap in one direction and returns to the last page.
    const std::vector<Case> cases{{{kNext}, 1},
                                  {{kNext, kNext}, 2},
                                  {{kNext, kNext, kNext}, 0},
                                  {{kPrev}, 2},
                                  {{kPrev, kPrev, kNext}, 2}};
    for (const Case& c : cases) {
        Reopen();
        for (const char* press : c.presses) {
            Flip(press);
        }
        EXPECT_EQ(ShownPage(), c.shown) << c.presses.size() << " presses";
        // The page on screen and the controller's own number are checked apart, since either could
        // be wrong alone.
        EXPECT_EQ(Colors().GetSelectedPage(), c.shown);
        EXPECT_FALSE(Colors().IsSelectLocked());
    }
}

TEST_F(PickersTest, APressDuringAFlipIsIgnoredWithoutSound) {
    // Press ends after 2 of the slide's 6 frames, so the next press falls in the middle of it.
    Run().Press(Run().PointOf(kNext));
    ASSERT_TRUE(Colors().IsSelectLocked());
    ASSERT_TRUE(Run().Sfx().IsSoundPlaying("colorpageselect"));
    Run().Sfx().StopAllAudio();
    Run().Press(Run().PointOf(kNext));
    EXPECT_FALSE(Run().Sfx().IsSoundPlaying("colorpageselect"));
    Run().Step(kSlideFrames);
    // Page 1 and not 2: the second press is dropped, not kept for after the slide.
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(PickersTest, TheMarkFollowsTheSelectionAcrossPages) {
    Flip(kNext);
    TapSwatch(3);
    EXPECT_TRUE(Run().Sfx().IsSoundPlaying("pickcolor"));
    EXPECT_EQ(Colors().GetSelectedColorPage(), 1);
    EXPECT_EQ(Colors().GetSelectedColorIndex(), 2);
    EXPECT_TRUE(Colors().GetColorPicks()[1][2]->GetNode().Find("Ring")->IsActiveSelf());

    Flip(kPrev);
    // Page 0 also has a swatch at index 2. It must carry no ring, because the selection is a page
    // and an index together.
    for (const auto* pick : Colors().GetColorPicks()[0]) {
        EXPECT_FALSE(pick->GetNode().Find("Ring")->IsActiveSelf()) << pick->GetNode().GetName();
    }
    // Palette page 1, colour 3, always opaque.
    const platform::Color selected = Colors().GetSelectedColor();
    EXPECT_NEAR(selected.r, 0.92f, 1e-4f);
    EXPECT_NEAR(selected.g, 0.70f, 1e-4f);
    EXPECT_EQ(selected.a, 1.0f);
}

TEST_F(PickersTest, StyleButtonsChooseTheStyleAndTheSwatchOverlays) {
    struct Case {
        const char* button;
        TextureType style;
        bool glitter, pencil;
    };
    // The panel starts hidden, so it has to be opened before its buttons can be tapped.
    Run().TapNode(kToggle);
    // Solid comes last, after a style with an overlay, so its row shows that the overlay is taken
    // off again.
    for (const Case& c : {Case{"StyleGlitter", TextureType::Glitter, true, false},
                          Case{"StylePencil", TextureType::Pencil, false, true},
                          Case{"StyleSolid", TextureType::Solid, false, false}}) {
        TapStyle(c.button);
        EXPECT_EQ(Styles().GetSelectedTexture(), c.style) << c.button;
        EXPECT_EQ(Run().Level().GetSelectedTexture(), c.style);
        EXPECT_TRUE(
            Run().Node(std::string("Canvas/Main/Style/StylePanel/") + c.button + "/Mark").IsActiveSelf());
        // Goes over the pages that are not shown as well; otherwise a flip could bring up swatches
        // with the former overlay.
        for (const auto& page : Colors().GetColorPicks()) {
            for (const auto* pick : page) {
                EXPECT_EQ(pick->GetNode().Find("Glitter")->IsActiveSelf(), c.glitter) << c.button;
                EXPECT_EQ(pick->GetNode().Find("Pencil")->IsActiveSelf(), c.pencil) << c.button;
            }
        }
    }
}

TEST_F(PickersTest, TheChosenStyleAgainOnlyPops) {
    Run().TapNode(kToggle);
    TapStyle("StylePencil");
    // The first choice popped as well, so it is silenced to make the next pop belong to the
    // repeated tap.
    Run().Sfx().StopAllAudio();
    TapStyle("StylePencil");
    EXPECT_TRUE(Run().Sfx().IsSoundPlaying("pop"));
    EXPECT_EQ(Styles().GetSelectedTexture(), TextureType::Pencil);
    EXPECT_TRUE(Run().Node("Canvas/Main/Style/StylePanel/StylePencil/Mark").IsActiveSelf());
    EXPECT_FALSE(Run().Node("Canvas/Main/Style/StylePanel/StyleSolid/Mark").IsActiveSelf());
}

TEST_F(PickersTest, TheToggleSlidesThePanelInAndOutAndIgnoresPressesMidSlide) {
    platform::Node& panel = Run().Node("Canvas/Main/Style/StylePanel");
    // The resting height is read from the scene, so the checks below need only the slide's length
    // of 135 units.
    const float hidden = panel.GetRectTransform().GetAnchoredPosition().y;
    ASSERT_FALSE(panel.IsActiveSelf());

    Run().Press(Run().PointOf(kToggle));
    EXPECT_TRUE(Styles().IsLocked());
    // Comes while the panel is still moving. Had it counted, the panel would be on its way out at
    // the next check.
    Run().Press(Run().PointOf(kToggle));
    Run().Step(gametest::kSpringFrames);
    EXPECT_TRUE(panel.IsActiveSelf()) << "the second press came during the slide";
    EXPECT_NEAR(panel.GetRectTransform().GetAnchoredPosition().y, hidden + 135.0f, 1e-3f);

    // This press comes with the panel at rest, so it is accepted and the panel goes back to where
    // it started.
    Run().TapNode(kToggle);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_NEAR(panel.GetRectTransform().GetAnchoredPosition().y, hidden, 1e-3f);
}

TEST_F(PickersTest, FillsUseTheChosenColourAndStyle) {
    Run().TapNode(kToggle);
    TapStyle("StyleGlitter");
    TapSwatch(7);
    // Taps the middle of the picture, which therefore has to be inside an area that can be filled.
    Run().TapNode("Canvas/Main/FrameView/FrameMask/Frame/Picture");
    const auto& records = Run().Level().GetColorObject()->GetUndoController().GetRecords();
    // Stops the test here if there is no record, since records[0] below would read past the end.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_textureStep.m_texture, TextureType::Glitter);
    // One record carries both the style and the colour, and the colour must be exactly the
    // picker's.
    EXPECT_EQ(records[0].m_colorStep.m_become, Colors().GetSelectedColor());
}

} // namespace

namespace {

// One page of five colours, the first of them half see-through in the palette.
constexpr const char* kShortPalette =
    R"([{"m_colors": [[1, 0, 0, 0.5], [0, 1, 0, 1], [0, 0, 1, 1], [1, 1, 0, 1], [0, 1, 1, 1]]}])";

TEST(ShortPalette, SpareSwatchesStayInertAndASinglePageSlidesBackIntoPlace) {
    gametest::GameAssets::Options options;
    // The palette must be set before GameAssets is built, as the constructor writes it into the
    // scene file.
    options.palette = kShortPalette;
    gametest::GameAssets assets(options);
    testsupport::TempDir data;
    gametest::GameRun run(assets, data.Path());
    ColoringPickerController& colors = *run.Level().GetColorPicker();
    ASSERT_EQ(colors.GetPages().size(), 1u);
    const auto& picks = colors.GetColorPicks()[0];
    // The page keeps its 12 swatches although the palette has 5 colours, so indices 5 to 11 have
    // none.
    ASSERT_EQ(picks.size(), 12u);

    // The first colour is selected at the start. Its alpha is 0.5 in the palette and comes out as
    // 1.
    EXPECT_EQ(colors.GetSelectedColor(), (platform::Color{1, 0, 0, 1})) << "alpha is always 1";
    // Index 6 is the seventh swatch, beyond the five colours: no sound, and the selection stays at
    // 0.
    run.Tap(run.PointOf(picks[6]->GetNode()));
    EXPECT_FALSE(run.Sfx().IsSoundPlaying("pickcolor"));
    EXPECT_FALSE(picks[6]->GetIsActive());
    EXPECT_EQ(colors.GetSelectedColorIndex(), 0);
    // Index 4 holds the last colour, so the swatch just before the spare ones still works.
    run.Tap(run.PointOf(picks[4]->GetNode()));
    EXPECT_EQ(colors.GetSelectedColor(), (platform::Color{0, 1, 1, 1}));

    // The only page is its own neighbour, so it is both the page that leaves and the one that
    // arrives. It must end up active and centred, not hidden by its own exit.
    run.TapNode(kNext);
    run.Step(kSlideFrames);
    platform::RectTransform& page = *colors.GetPages()[0];
    EXPECT_TRUE(page.GetNode().IsActiveSelf());
    EXPECT_NEAR(page.GetAnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(colors.IsSelectLocked());
}

TEST(ShortPalette, WithNoPagesThePageButtonsDoNothing) {
    gametest::GameAssets::Options options;
    // An empty JSON list, not an empty string: the string has two characters, so the palette is
    // replaced.
    options.palette = "[]";
    gametest::GameAssets assets(options);
    testsupport::TempDir data;
    gametest::GameRun run(assets, data.Path());
    ColoringPickerController& colors = *run.Level().GetColorPicker();
    ASSERT_TRUE(colors.GetPages().empty());
    for (const char* button : {kNext, kPrev}) {
        run.Press(run.PointOf(button));
        EXPECT_FALSE(run.Sfx().IsSoundPlaying("colorpageselect")) << button;
        // Checked straight after the press, when a flip that had started would still hold the
        // lock. Waiting first would let such a flip finish unseen.
        EXPECT_FALSE(colors.IsSelectLocked()) << button;
        run.Step(kSlideFrames);
    }
}

} // namespace
