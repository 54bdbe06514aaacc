/*
 * Checks that ColoringUndoController takes back fills made by ColoringFill, step by step, on a
 * small two-area drawing. A table of cases scripts taps, undos and resets, and each step carries
 * the expected look of the tapped area, the number of records and the state of a half-finished
 * undo. One texture, one fill and one controller live through a whole case, so the outcome of a
 * step depends on those before it. Two further tests check, without a texture, how a previous
 * colour is stored and how a record is removed.
 */
#include "coloring/coloring_fill.hpp"
#include "coloring/coloring_undo_controller.hpp"
#include "line_art.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace Mirabeck::Coloring {
namespace {

// Two 10 x 10 areas side by side; the tests tap the left one.
const std::vector<std::string> kTwoAreas = [] {
    const std::string edge(23, '#');
    std::vector<std::string> rows{edge};
    rows.insert(rows.end(), 10, "#" + std::string(10, '.') + "#" + std::string(10, '.') + "#");
    rows.push_back(edge);
    return rows;
}();
constexpr int kAreaX = 1;
constexpr int kAreaY = 1;
constexpr int kAreaSize = 10;
// The first column of the right area, just past the dividing outline in column 11.
constexpr int kOtherX = 12;

constexpr platform::Color kWhite = platform::Color::White();
constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr platform::Color kMint{0.6f, 1.0f, 0.6f, 1.0f};
constexpr platform::Color kNavy{0.1f, 0.1f, 0.4f, 1.0f};
constexpr platform::Color kBlack = platform::Color::Black();

enum class Action { Tap, TapOutline, Undo, Reset };
// What the area looks like afterwards: every pixel the plain colour, or the colour's r, g, b with alphas
// of a textured style (the colour's own or a few tenths, some of them translucent).
enum class Look { Plain, Textured };

// The first three fields say what to do; the rest describe the state expected afterwards. records
// is the length of the history, and undoingColor is true between the two presses that a textured
// step needs.
struct Step {
    Action action;
    platform::Color color = {};
    TextureType style = TextureType::Solid;
    Look look = Look::Plain;
    platform::Color areaColor = {};
    std::size_t records = 0;
    bool undoingColor = false;
};

// After a tap the area is expected in the tapped colour, and a half-finished undo is expected to
// be over.
Step Tap(platform::Color color, TextureType style, Look look, std::size_t records) {
    return {Action::Tap, color, style, look, color, records, false};
}
Step Undo(Look look, platform::Color areaColor, std::size_t records, bool undoingColor = false) {
    return {Action::Undo, {}, TextureType::Solid, look, areaColor, records, undoingColor};
}
// A tap on the outline paints nothing and leaves no step.
Step TapOutline(std::size_t records) {
    return {Action::TapOutline, kRed, TextureType::Solid, Look::Plain, kWhite, records, false};
}
// A reset gives back the blank drawing but leaves the history alone, so the caller passes the
// count from before it.
Step Reset(std::size_t records) {
    return {Action::Reset, {}, TextureType::Solid, Look::Plain, kWhite, records, false};
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct UndoCase {
    const char* name;
    std::vector<Step> steps;
};

// A textured step is undone in two presses: the first makes the area plain in the same colour and
// keeps the record, the second brings back the previous colour and drops it. In
// NewStepBetweenTheTwoPresses, undoing the red tap drops its record, and the pencil step then
// needs both presses again, the first of which finds the area plain already. In
// RedOverBlackIsUndoneToPaperWhite, the black under the red was stored as white, so white comes
// back while the glitter record remains.
const UndoCase kUndoCases[] = {
    {"SolidStep", {Tap(kRed, TextureType::Solid, Look::Plain, 1), Undo(Look::Plain, kWhite, 0)}},
    {"TwoSolidSteps",
     {Tap(kBlue, TextureType::Solid, Look::Plain, 1), Tap(kRed, TextureType::Solid, Look::Plain, 2),
      Undo(Look::Plain, kBlue, 1), Undo(Look::Plain, kWhite, 0)}},
    {"PencilTakesTwoPresses",
     {Tap(kBlue, TextureType::Pencil, Look::Textured, 1), Undo(Look::Plain, kBlue, 1, true),
      Undo(Look::Plain, kWhite, 0)}},
    {"GlitterTakesTwoPresses",
     {Tap(kRed, TextureType::Glitter, Look::Textured, 1), Undo(Look::Plain, kRed, 1, true),
      Undo(Look::Plain, kWhite, 0)}},
    {"NewStepBetweenTheTwoPresses",
     {Tap(kBlue, TextureType::Pencil, Look::Textured, 1), Undo(Look::Plain, kBlue, 1, true),
      Tap(kRed, TextureType::Solid, Look::Plain, 2), Undo(Look::Plain, kBlue, 1),
      Undo(Look::Plain, kBlue, 1, true), Undo(Look::Plain, kWhite, 0)}},
    {"TexturedStepUndoneOverAnEarlierColour",
     {Tap(kMint, TextureType::Solid, Look::Plain, 1), Tap(kBlue, TextureType::Glitter, Look::Textured, 2),
      Undo(Look::Plain, kBlue, 2, true), Undo(Look::Plain, kMint, 1)}},
    {"UndoAfterResetRestoresThePreviousColour",
     {Tap(kMint, TextureType::Solid, Look::Plain, 1), Tap(kRed, TextureType::Solid, Look::Plain, 2), Reset(2),
      Undo(Look::Plain, kMint, 1)}},
    {"DarkStepIsUndoneLikeAnyOther",
     {Tap(kNavy, TextureType::Solid, Look::Plain, 1), Undo(Look::Plain, kWhite, 0)}},
    {"DarkTexturedStepTakesTwoPresses",
     {Tap(kNavy, TextureType::Pencil, Look::Textured, 1), Undo(Look::Plain, kNavy, 1, true),
      Undo(Look::Plain, kWhite, 0)}},
    {"BlackUndoneThenRepainted",
     {Tap(kBlack, TextureType::Solid, Look::Plain, 1), Undo(Look::Plain, kWhite, 0),
      Tap(kRed, TextureType::Solid, Look::Plain, 1)}},
    {"RedOverBlackIsUndoneToPaperWhite",
     {Tap(kBlack, TextureType::Glitter, Look::Textured, 1), Tap(kRed, TextureType::Solid, Look::Plain, 2),
      Undo(Look::Plain, kWhite, 1)}},
    {"TapOnOutlineIsNotRecorded", {TapOutline(0), Undo(Look::Plain, kWhite, 0)}},
    {"SameSolidColourAgainIsNotRecorded",
     {Tap(kBlue, TextureType::Solid, Look::Plain, 1), Tap(kBlue, TextureType::Solid, Look::Plain, 1),
      Undo(Look::Plain, kWhite, 0)}},
    {"EmptyHistory", {Undo(Look::Plain, kWhite, 0), Undo(Look::Plain, kWhite, 0)}},
};

class UndoSequence : public testing::TestWithParam<UndoCase> {};

bool AreaLooks(const platform::Texture& texture, Look look, platform::Color color) {
    // Passing the colour through a texture gives the bytes it is stored as, so the comparison
    // below is exact and free of float rounding.
    platform::Texture probe(1, 1);
    probe.SetPixel(0, 0, color);
    const auto want = probe.GetRawData();
    const auto raw = texture.GetRawData();
    bool translucent = false;
    for (int y = kAreaY; y < kAreaY + kAreaSize; ++y) {
        for (int x = kAreaX; x < kAreaX + kAreaSize; ++x) {
            const std::uint8_t* p = &raw[(static_cast<std::size_t>(y) * texture.GetWidth() + x) * 4];
            // These are 0.1, 0.2, 0.3 and 0.4 as bytes, for example 0.1 * 255 = 25.5, rounded to
            // 26.
            const bool tenths = p[3] == 26 || p[3] == 51 || p[3] == 77 || p[3] == 102;
            translucent = translucent || tenths;
            const bool alphaMatches = p[3] == want[3] || (look == Look::Textured && tenths);
            if (p[0] != want[0] || p[1] != want[1] || p[2] != want[2] || !alphaMatches) {
                return false;
            }
        }
    }
    // A textured area needs at least one translucent pixel; otherwise a plain fill in the right
    // colour would pass as textured.
    return look == Look::Plain || translucent;
}

// Taps as the canvas does: the tapped pixel is read before the fill and recorded as the previous colour,
// for a fill that changed something.
TEST_P(UndoSequence, RepaintsAreaStepByStep) {
    platform::Texture texture = Testing::FromArt(kTwoAreas);
    std::uint64_t seed = 3;
    // Hands out a generator with the next seed on each call, so textured fills can differ from one
    // another while every run repeats the same sequence.
    ColoringFill fill([&seed] { return platform::Random(seed++); });
    // The outline is taken from the drawing while it is still uncoloured.
    fill.SetLineArt(texture);
    ColoringUndoController undo;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        const std::uint64_t version = texture.GetVersion();
        // Read before the step, because an undo may remove the last record.
        const bool hadRecords = !undo.GetRecords().empty();
        switch (step.action) {
        case Action::Tap: {
            // Has to be read before the fill, which paints over this very pixel.
            const platform::Color previous = texture.GetPixel(kAreaX, kAreaY);
            if (fill.Fill(texture, kAreaX, kAreaY, step.color, step.style)) {
                undo.AddStep(kAreaX, kAreaY, previous, step.color, step.style);
            }
            break;
        }
        case Action::TapOutline:
            if (fill.Fill(texture, 0, 0, step.color, step.style)) {
                undo.AddStep(0, 0, texture.GetPixel(0, 0), step.color, step.style);
            }
            break;
        case Action::Undo:
            undo.Undo(fill, texture);
            // A press changes the texture exactly once, including the first press on a textured
            // step; with an empty history it must not touch it.
            EXPECT_EQ(texture.GetVersion(), hadRecords ? version + 1 : version);
            break;
        case Action::Reset:
            texture = Testing::FromArt(kTwoAreas);
            break;
        }
        EXPECT_TRUE(AreaLooks(texture, step.look, step.areaColor));
        EXPECT_EQ(undo.GetRecords().size(), step.records);
        EXPECT_EQ(undo.IsUndoingColor(), step.undoingColor);
        // The neighbouring area stays white throughout, so neither a fill nor an undo crosses the
        // outline.
        EXPECT_EQ(texture.GetPixel(kOtherX, kAreaY), kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoSequence, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase>& p) { return std::string(p.param.name); });

struct PreviousCase {
    platform::Color prev;
    platform::Color stored;
};

// Greys within 0.05 come back as white; other colours keep r, g, b; alpha is always 1.
TEST(ColoringUndoController, StoresThePreviousColourAfterTheGreyTest) {
    // The greatest gap between two channels decides: 0.98, 0.96, 0.97 span 0.02 and become white,
    // while 0.5, 0.5, 0.56 span 0.06 and are kept. Black counts as a grey too, and alpha has no
    // say, as the fully transparent grey shows.
    const PreviousCase cases[] = {
        {{0.98f, 0.96f, 0.97f, 1.0f}, kWhite},
        {{0.9f, 0.8f, 0.9f, 0.3f}, {0.9f, 0.8f, 0.9f, 1.0f}},
        {{0.0f, 0.0f, 0.0f, 1.0f}, kWhite},
        {{0.5f, 0.5f, 0.5f, 0.0f}, kWhite},
        {{0.5f, 0.5f, 0.56f, 1.0f}, {0.5f, 0.5f, 0.56f, 1.0f}},
        // Green and blue are each within 0.05 of red but 0.08 apart from each other.
        {{0.5f, 0.46f, 0.54f, 1.0f}, {0.5f, 0.46f, 0.54f, 1.0f}},
        {{1.0f, 0.6f, 0.6f, 0.5f}, {1.0f, 0.6f, 0.6f, 1.0f}},
    };
    for (const PreviousCase& c : cases) {
        ColoringUndoController undo;
        undo.AddStep(3, 4, c.prev, kBlue, TextureType::Pencil);
        const ColoringRecord& record = undo.GetRecords().back();
        EXPECT_EQ(record.m_colorStep.m_prev, c.stored) << c.prev.r << " " << c.prev.g << " " << c.prev.b;
        EXPECT_EQ(record.m_colorStep.m_become, kBlue);
        EXPECT_EQ(record.m_textureStep.m_x, 3.0f);
        EXPECT_EQ(record.m_textureStep.m_y, 4.0f);
        EXPECT_EQ(record.m_textureStep.m_texture, TextureType::Pencil);
    }
}

// The record itself is removed, not one that merely looks the same; a copy from outside removes nothing.
TEST(ColoringUndoController, RemoveRecordTakesOutThatRecordOnly) {
    ColoringUndoController undo;
    for (int x = 0; x < 3; ++x) {
        undo.AddStep(x, 0, kWhite, kRed, TextureType::Solid);
    }
    // Equal in value to the record at index 1. Removing by value would take out that earlier one
    // and leave the x values 2, 1 instead of 1, 2 at the end.
    undo.AddStep(1, 0, kWhite, kRed, TextureType::Solid);
    const ColoringRecord copy = undo.GetRecords()[0];
    undo.RemoveRecord(copy);
    ASSERT_EQ(undo.GetRecords().size(), 4u);
    undo.RemoveRecord(undo.GetRecords()[3]);
    undo.RemoveRecord(undo.GetRecords()[0]);
    ASSERT_EQ(undo.GetRecords().size(), 2u);
    EXPECT_EQ(undo.GetRecords()[0].m_colorStep.m_x, 1);
    EXPECT_EQ(undo.GetRecords()[1].m_colorStep.m_x, 2);
}

} // namespace
} // namespace Mirabeck::Coloring
