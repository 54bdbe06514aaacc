/*
 * Plays the colouring scene through taps and buttons, then checks the picture's pixels, its undo
 * records and the files it leaves. Test positions are fractions of the picture: At turns one into
 * a screen point to tap, and PixelAt sends the same point through ScreenToPixel to read the
 * texture, so taps and readings share one mapping. The helpers look the picture up again on each
 * call, which keeps them usable after Reopen has replaced the running scene. Tests of saving pause
 * the game or press Home first and then Reopen on the same data folder.
 */
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_picker_controller.hpp"
#include "coloring_fixture.hpp"
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "platform/media/texture.hpp"

#include <gtest/gtest.h>

namespace {

using gametest::ColoringSceneTest;
using Mirabeck::Coloring::ColoringObject;
using platform::Color;
using platform::Vector2;

// Points of picture 0 (the cat) as fractions of the picture from its top-left corner.
constexpr Vector2 kBackground{0.1f, 0.1f};
constexpr Vector2 kFace{0.5f, 0.4f};
constexpr Vector2 kBelly{0.5f, 0.69f};

// Compares red, green and blue only, so a difference in alpha goes unnoticed. The tolerance of
// 0.02 is about five steps of an 8-bit channel.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

class CanvasTest : public ColoringSceneTest {
protected:
    ColoringObject& Picture() { return *Run().Level().GetColorObject(); }
    Vector2 At(Vector2 fraction) {
        return Run().PointOf("Canvas/Main/FrameView/FrameMask/Frame/Picture", fraction.x, fraction.y);
    }
    // Reads the texture in memory, not the drawn frame; a rendering mistake would not show here.
    Color PixelAt(Vector2 fraction) {
        const auto pixel = Picture().ScreenToPixel(At(fraction));
        return Picture().GetTexture()->GetPixel(pixel.x, pixel.y);
    }
    Color Selected() { return Run().Level().GetSelectedColor(); }
};

TEST_F(CanvasTest, ATapFillsTheAreaOnScreenWithTheSelectedColour) {
    // Without white paper to begin with, the colour found after the tap would not prove a fill.
    ASSERT_TRUE(Near(PixelAt(kFace), Color::White()));
    Run().Tap(At(kFace));

    EXPECT_TRUE(Near(PixelAt(kFace), Selected()));
    EXPECT_TRUE(Near(PixelAt(kBackground), Color::White())) << "the fill stays inside the face";
    // The texture can be right while the screen is stale, so the same point is also read from a
    // rendered frame.
    const platform::Texture shot = Run().Screenshot();
    const Vector2 screen = At(kFace);
    EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y)), Selected()));
    EXPECT_EQ(Picture().GetUndoController().GetRecords().size(), 1u);
}

// A fraction of (0.25, 0.75) gives x = 0.25 * 2000 = 500 and y = (1 - 0.75) * 1500 = 375, because
// texture rows count upwards. The tolerance of 1 covers rounding at pixel borders and the top
// edge, where 1500 is one past the last row.
TEST_F(CanvasTest, ScreenPointsMapToTwoTexturePixelsPerUnit) {
    struct Case {
        Vector2 fraction;
        int x, y;
    };
    // The picture is 1000 x 750 units over a 2000 x 1500 texture; y of the fraction runs downwards.
    for (const Case& c : {Case{{0.5f, 0.5f}, 1000, 750}, Case{{0.25f, 0.75f}, 500, 375},
                          Case{{0.0f, 1.0f}, 0, 0}, Case{{0.75f, 0.0f}, 1500, 1500}}) {
        const auto pixel = Picture().ScreenToPixel(At(c.fraction));
        EXPECT_NEAR(pixel.x, c.x, 1) << c.fraction.x;
        EXPECT_NEAR(pixel.y, c.y, 1) << c.fraction.y;
    }
}

TEST_F(CanvasTest, TapsOnOutlinesAndOnSeeThroughPixelsLeaveNoStep) {
    // The face's outline, right of its middle.
    const platform::Texture& texture = *Picture().GetTexture();
    auto pixel = Picture().ScreenToPixel(At(kFace));
    // Walks right over light pixels until red falls to 0.2 or less, which counts as outline. The
    // loop has no other end, so the line art must have a dark pixel to the right of this point.
    while (texture.GetPixel(pixel.x, pixel.y).r > 0.2f) {
        ++pixel.x;
    }
    // Turns the pixel back into a fraction for At. The half aims at the pixel's centre and the
    // subtraction flips the upward rows: pixel (1000, 900) gives about (0.50025, 0.39967).
    const Vector2 outline{(static_cast<float>(pixel.x) + 0.5f) / static_cast<float>(texture.GetWidth()),
                          1.0f -
                              (static_cast<float>(pixel.y) + 0.5f) / static_cast<float>(texture.GetHeight())};
    Run().Tap(At(outline));
    EXPECT_TRUE(Picture().GetUndoController().GetRecords().empty());
    EXPECT_TRUE(Near(PixelAt(kFace), Color::White()));

    const auto clear = Picture().ScreenToPixel(At(kBelly));
    // Only this one pixel becomes see-through; the area around it stays white paper that a fill
    // could still reach.
    Picture().GetTexture()->SetPixel(clear.x, clear.y, Color::Clear());
    Run().Tap(At(kBelly));
    EXPECT_TRUE(Picture().GetUndoController().GetRecords().empty());
    // 0.02 of the height is 30 pixels below the cleared one, near enough to show a fill that had
    // started there.
    EXPECT_TRUE(Near(PixelAt(kBelly + Vector2{0.0f, 0.02f}), Color::White()));
}

TEST_F(CanvasTest, UndoButtonTakesBackTheNewestFill) {
    Run().Tap(At(kFace));
    // Another swatch is chosen between the fills, so the two steps differ in colour as well as in
    // place.
    Run().TapNode("Canvas/Main/ColorPicker/SelectorArea/ColorPage/3"); // page 0 is shown first
    Run().Tap(At(kBelly));
    Run().TapNode("Canvas/Main/TopBar/Undo");
    EXPECT_TRUE(Near(PixelAt(kBelly), Color::White()));
    EXPECT_FALSE(Near(PixelAt(kFace), Color::White()));
}

// Black paint stays paint: undone, the background is paper again and takes red, and the outlines around
// it stay where the line art has them.
TEST_F(CanvasTest, ABlackBackgroundIsUndoneAndRepaintedInEveryStyle) {
    struct Case {
        const char* style;
        // Presses of Undo until one tap's paint is gone and no record is left: one for solid, two
        // for pencil and glitter.
        int undoPresses;
    };
    for (const Case& c : {Case{"StyleSolid", 1}, Case{"StylePencil", 2}, Case{"StyleGlitter", 2}}) {
        SCOPED_TRACE(c.style);
        // A fresh scene has the style panel hidden, so the toggle below opens it. Without this the
        // second round would close it instead.
        Reopen();
        Run().TapNode("Canvas/Main/Style/StyleToggle");
        Run().TapNode(std::string("Canvas/Main/Style/StylePanel/") + c.style);
        Run().TapNode("Canvas/Main/ColorPicker/SelectorArea/ColorPage/12"); // black
        Run().Tap(At(kBackground));
        // If the black had not landed, the white found after the undo would prove nothing.
        ASSERT_TRUE(Near(PixelAt(kBackground), Selected()));
        for (int i = 0; i < c.undoPresses; ++i) {
            Run().TapNode("Canvas/Main/TopBar/Undo");
        }
        EXPECT_TRUE(Near(PixelAt(kBackground), Color::White()));
        EXPECT_TRUE(Picture().GetUndoController().GetRecords().empty());

        Run().TapNode("Canvas/Main/ColorPicker/SelectorArea/ColorPage/1"); // red
        Run().Tap(At(kBackground));
        EXPECT_TRUE(Near(PixelAt(kBackground), Selected()));
        // Guards the check above: with black still selected, a black background would match
        // Selected() too.
        EXPECT_GT(Selected().r, 0.9f);
        EXPECT_TRUE(Near(PixelAt(kFace), Color::White())) << "the background stops at the outline";
    }
}

TEST_F(CanvasTest, DeleteAsksFirstAndYesResetsToTheLineArtKeepingTheHistory) {
    Run().Tap(At(kFace));
    const Color filled = PixelAt(kFace);

    Run().TapNode("Canvas/Main/TopBar/Delete");
    // The answer buttons sit inside the popup, so it has to be up before one is tapped.
    ASSERT_TRUE(Run().Node("Canvas/Popup").IsActiveSelf());
    Run().TapNode("Canvas/Popup/Panel/ResetNo");
    EXPECT_FALSE(Run().Node("Canvas/Popup").IsActiveSelf());
    // Compared exactly, since answering no must not change the pixel at all.
    EXPECT_EQ(PixelAt(kFace), filled);

    Run().TapNode("Canvas/Main/TopBar/Delete");
    Run().TapNode("Canvas/Popup/Panel/ResetYes");
    EXPECT_FALSE(Run().Node("Canvas/Popup").IsActiveSelf());
    EXPECT_TRUE(Near(PixelAt(kFace), Color::White()));
    // The reset clears the paint but leaves the fill's record in place, so the count is still 1.
    EXPECT_EQ(Picture().GetUndoController().GetRecords().size(), 1u);
}

TEST_F(CanvasTest, UndoAfterAResetStillActsOnTheEarlierSteps) {
    Run().TapNode("Canvas/Main/ColorPicker/SelectorArea/ColorPage/5");
    Run().Tap(At(kFace));
    // Called directly, without the popup, so the reset falls between two fills and the history
    // holds a step from each side of it.
    Picture().OnResetTexture();
    Run().Tap(At(kBelly));
    Run().TapNode("Canvas/Main/TopBar/Undo");
    // The first press takes back the belly. This one reaches the face's step, whose paint the
    // reset has already cleared, and must still use up its record.
    Run().TapNode("Canvas/Main/TopBar/Undo");
    EXPECT_TRUE(Picture().GetUndoController().GetRecords().empty());
    EXPECT_TRUE(Near(PixelAt(kBelly), Color::White()));
}

TEST_F(CanvasTest, PauseSavesTheArtworkThatTheNextVisitShows) {
    Run().Tap(At(kFace));
    const Color filled = PixelAt(kFace);
    Run().Get().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "texture0_0.png"));
    EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "thumb0_0.png"));

    Reopen();
    // PNG is lossless, so the saved colour has to come back exactly and not merely close.
    EXPECT_EQ(PixelAt(kFace), filled);
    EXPECT_TRUE(Near(PixelAt(kBelly), Color::White()));
}

// A saved picture must have the line art's size: a red 10 x 10 file would otherwise be stretched over the
// whole picture, and a huge one would be decoded whole.
TEST_F(CanvasTest, ASavedPictureOfAnotherSizeIsKeptAsideAndTheLineArtShows) {
    // The small size would show as red if it were used. The large one has 8192 * 8192 pixels,
    // about 67 million, and its colour is left as created because only its size matters.
    for (const int side : {10, 8192}) {
        SCOPED_TRACE(side);
        platform::Texture red(side, side);
        if (side == 10) {
            red.SetPixels(std::vector<Color>(100, Color{1, 0, 0, 1}));
        }
        // Clears what the round before set aside, so the check below proves this round's move.
        // Removing a file that is not there is no error.
        std::filesystem::remove(m_data.Path() / "texture0_0.damaged.png");
        ASSERT_TRUE(Run().Get().GetFiles().WriteAllBytes("texture0_0.png", platform::EncodePng(red).Value()));
        Reopen();
        // 2000 is the line art's width, so neither saved size has replaced the texture.
        EXPECT_EQ(Picture().GetTexture()->GetWidth(), 2000);
        EXPECT_TRUE(Near(PixelAt(kBackground), Color::White()));
        EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "texture0_0.damaged.png"));
        EXPECT_FALSE(std::filesystem::exists(m_data.Path() / "texture0_0.png"));
    }
}

TEST_F(CanvasTest, ResetThenHomeSavesTheCleanPictureOverTheOldArtwork) {
    Run().Tap(At(kFace));
    Run().Get().SetPaused(true);
    Reopen();
    ASSERT_FALSE(Near(PixelAt(kFace), Color::White())) << "the saved artwork wins over the line art";

    Run().TapNode("Canvas/Main/TopBar/Delete");
    Run().TapNode("Canvas/Popup/Panel/ResetYes");
    // Home leaves the colouring scene, so the picture can only be read again after Reopen, and
    // what it then shows comes from the data folder.
    Run().TapNode("Canvas/Main/TopBar/Home");
    Reopen();
    EXPECT_TRUE(Near(PixelAt(kFace), Color::White()));
}

} // namespace
