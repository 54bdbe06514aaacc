/*
 * Exercises the fall, drift and spin of a confetti piece without a scene or runtime. Piece builds
 * two sibling nodes, sizes the area and starts the component with a seeded generator, so a seed
 * names one repeatable piece. The tests then call UpdateConfetti by hand with a chosen frame time
 * and compare the node's anchored position with the component's target, speeds and angle. The
 * area's origin is its centre, so its top and bottom lie half its height away.
 */
#include "coloring/sticker/confetti.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace Mirabeck::Coloring {
namespace {

// An area and one piece beside it under a common parent, the piece started with a seeded generator.
struct Piece {
    Piece(platform::Vector2 areaSize, std::uint64_t seed) {
        // Sized before InitConfetti, because the starting position read straight afterwards is
        // checked against this size.
        area.GetRectTransform().SetSizeDelta(areaSize);
        confetti = &piece.AddComponent<Confetti>();
        confetti->InitConfetti(area.GetRectTransform(), platform::Random(seed));
    }
    platform::Vector2 Position() const { return piece.GetRectTransform().GetAnchoredPosition(); }

    // Declared before area and piece, whose initialisers call CreateChild on it.
    platform::Node parent{"Party"};
    platform::Node& area = parent.CreateChild("Area");
    platform::Node& piece = parent.CreateChild("confetti0");
    Confetti* confetti = nullptr;
};

TEST(Confetti, AFallStartsAboveTheAreaWithSpeedsInTheirRanges) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Piece p({600, 1000}, seed);
        const platform::Vector2 at = p.Position();
        // The piece is still inactive after being initialised; the other tests move it with direct
        // calls to UpdateConfetti.
        EXPECT_FALSE(p.piece.IsActiveSelf());
        EXPECT_LT(std::fabs(at.x), 300.0f);
        // For a height of 1000 the top edge is at 500, so the start lies from 530 up to 1500: at
        // least a margin of 30 and less than one full height above the edge.
        EXPECT_GE(at.y, 30.0f + 500.0f);
        EXPECT_LT(at.y, 1000.0f + 500.0f);
        EXPECT_GE(p.confetti->GetSpeed(), 70.0f);
        EXPECT_LT(p.confetti->GetSpeed(), 400.0f);
        EXPECT_GE(std::fabs(p.confetti->GetSpeedR()), 100.0f);
        EXPECT_LT(std::fabs(p.confetti->GetSpeedR()), 200.0f);
        const float distance = p.confetti->GetTargetX() - at.x;
        EXPECT_GE(std::fabs(distance), 300.0f);
        EXPECT_LT(std::fabs(distance), 600.0f);
        EXPECT_GE(std::fabs(p.confetti->GetSpeedX()), 20.0f);
        EXPECT_LT(std::fabs(p.confetti->GetSpeedX()), 50.0f);
        EXPECT_EQ(distance > 0.0f, p.confetti->GetSpeedX() > 0.0f) << "it drifts towards its target";
    }
}

TEST(Confetti, ADriftOf300UnitsEndsExactlyOnItsTargetAndTurnsToANewOne) {
    // A tall area, so the piece never leaves it during the drift.
    std::unique_ptr<Piece> p;
    // Tries seeds until the first drift is exactly 300 to the right, the shortest distance a drift
    // may have.
    for (std::uint64_t seed = 1; seed < 20000 && p == nullptr; ++seed) {
        auto candidate = std::make_unique<Piece>(platform::Vector2{600, 100000}, seed);
        if (candidate->confetti->GetTargetX() - candidate->Position().x == 300.0f) {
            p = std::move(candidate);
        }
    }
    ASSERT_NE(p, nullptr) << "no seed gives a first drift of 300 units to the right";
    const float target = p->confetti->GetTargetX();
    int frames = 0;
    // The slowest drift, 20 units a second, needs 15 seconds for 300 units, or 900 frames; the cap
    // of 3600 frames only stops a piece that misses its target.
    while (p->Position().x != target && frames < 60 * 60) {
        p->confetti->UpdateConfetti(1.0f / 60.0f);
        ++frames;
        ASSERT_LE(p->Position().x, target) << "never beyond the target";
    }
    EXPECT_EQ(p->Position().x, target);
    EXPECT_NE(p->confetti->GetTargetX(), target) << "a new drift begins at once";
    const float next = std::fabs(p->confetti->GetTargetX() - target);
    EXPECT_GE(next, 300.0f);
    EXPECT_LT(next, 600.0f);
}

TEST(Confetti, SlowSpinsStillTurnAtHighFrameRates) {
    Piece p({600, 100000}, 11);
    const float spin = p.confetti->GetSpeedR();
    for (int i = 0; i < 1000; ++i) {
        // Each frame adds only 0.1 to 0.2 degrees, so an angle rounded to whole degrees on every
        // frame would never leave 0.
        p.confetti->UpdateConfetti(0.001f);
    }
    EXPECT_NEAR(p.confetti->GetAngle(), spin, 0.5f) << "one second of spin, a tenth of a degree a frame";
    // Both sides are normalised, so a difference of whole turns between the stored angle and the
    // node's rotation does not matter.
    const float shown = platform::NormalizeDegrees(p.piece.GetRectTransform().GetWorldRotation());
    EXPECT_NEAR(shown, platform::NormalizeDegrees(spin), 0.5f);
}

TEST(Confetti, APieceThatLeavesTheBottomStartsAgainAboveTheTop) {
    Piece p({600, 200}, 5);
    float previous = p.Position().y;
    bool restarted = false;
    for (int frame = 0; frame < 60 * 30 && !restarted; ++frame) {
        p.confetti->UpdateConfetti(1.0f / 60.0f);
        const float y = p.Position().y;
        // A falling piece only loses height, so the first rise marks the restart, and previous
        // keeps the last height before it.
        restarted = y > previous;
        if (!restarted) {
            previous = y;
        }
    }
    ASSERT_TRUE(restarted);
    // It was still inside the margin below the area one frame before, and left it in that frame.
    EXPECT_GE(previous, -100.0f - 30.0f);
    // The bottom edge is at -100 and the margin ends at -130. The fastest fall covers 400 / 60,
    // about 6.7 units a frame, so the last height before leaving is below about -123.3.
    EXPECT_LT(previous, -100.0f - 30.0f + 400.0f / 60.0f);
    EXPECT_GE(p.Position().y, 30.0f + 100.0f);
    EXPECT_LT(p.Position().y, 200.0f + 100.0f);
    EXPECT_EQ(p.confetti->GetAngle(), 0.0f);
}

} // namespace
} // namespace Mirabeck::Coloring
