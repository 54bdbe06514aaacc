/*
 * Drives TweenPlayer with fake tweens of known length to pin down when chunks advance, finish and
 * call back. A typical test adds chunks to a player, calls UpdateContainer(), often until it
 * returns false, and compares the update numbers kept by CallbackLog with the expected ones. Later
 * tests change the player or a chunk from inside a callback, while the player is still working
 * through its list. Those callbacks hold the log and other locals by pointer or reference, so
 * these must stay alive for as long as updates run.
 */
#include "fake_tween.hpp"
#include "tween/tween_player.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vantor::Tween {
namespace {

using Testing::FakeTween;

// The shared pointer lets a test keep the tween and read its counters after a chunk has taken it.
std::shared_ptr<FakeTween> Fake(const char* id, int length) {
    return std::make_shared<FakeTween>(id, length);
}

// Runs updates until nothing remains (or a limit) and records in which update each chunk called back.
struct CallbackLog {
    std::vector<int> callbacks; // chunk number per callback, in order
    std::vector<int> frames;    // update number per callback
    int frame = 0;

    // The callback keeps a pointer to this log and reads `frame` when it runs, so the log must
    // stay where it is and `frame` must be set before an update starts.
    OnCompleteCallback Report(int chunk) {
        return [this, chunk] {
            callbacks.push_back(chunk);
            frames.push_back(frame);
        };
    }
    // Counts in the member and not in a local, so that a callback can record the running update.
    // Returns the number of the update that left nothing, counted from 1, or -1 when the limit is
    // reached first.
    int UpdateUntilDone(TweenPlayer& player, int limit = 100) {
        for (frame = 1; frame <= limit; ++frame) {
            if (!player.UpdateContainer(0.1f)) {
                return frame;
            }
        }
        return -1;
    }
};

struct ModeCase {
    const char* name;
    TweenerType type;
    std::vector<int> callbackFrames;
    // The update in which UpdateContainer() first returns false.
    int lastFrame;
};

class PlayerModes : public ::testing::TestWithParam<ModeCase> {};

// A chunk of 5 updates and one of 10: all at once, or the second taking over in the update that finishes
// the first (and advancing in that same update).
TEST_P(PlayerModes, CallBackWhenTheirChunksFinish) {
    const ModeCase& c = GetParam();
    TweenPlayer player(c.type);
    CallbackLog run;
    const TweenPtr first[] = {Fake("first", 5)};
    const TweenPtr second[] = {Fake("second", 10)};
    player.Add(TweenChunk(first, run.Report(1)));
    player.Add(TweenChunk(second, run.Report(2)));
    EXPECT_EQ(run.UpdateUntilDone(player), c.lastFrame);
    EXPECT_EQ(run.callbacks, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.frames, c.callbackFrames);
}

// Step by step, the second chunk gets its first update within update 5, so its ten updates are 5
// to 14 and the total is 14, not 15.
INSTANTIATE_TEST_SUITE_P(Modes, PlayerModes,
                         ::testing::Values(ModeCase{"Simultaneous", TweenerType::Simultaneous, {5, 10}, 10},
                                           ModeCase{"StepByStep", TweenerType::StepByStep, {5, 14}, 14}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TweenPlayer, AddStartsTheTweensOfAWaitingChunkAtOnce) {
    TweenPlayer player(TweenerType::StepByStep);
    auto waiting = Fake("waiting", 3);
    player.Add(TweenChunk(std::vector<TweenPtr>{Fake("first", 3)}));
    player.Add(TweenChunk(std::vector<TweenPtr>{waiting}));
    // Add() has already called Play(), although in this mode the chunk gets no update until the
    // one before it finishes.
    EXPECT_EQ(waiting->plays, 1);
    player.UpdateContainer(0.1f);
    EXPECT_EQ(waiting->updates, 0);
}

// A chunk finishes only once all its tweens report the end in the same update. The early tween
// returns false from update 10 on and still gets ten more updates, so a tween must accept updates
// after its end.
TEST(TweenPlayer, ChunkCallsBackOnceWhenItsLastTweenFinishes) {
    TweenPlayer player(TweenerType::Simultaneous);
    CallbackLog run;
    auto early = Fake("early", 10);
    auto late = Fake("late", 20);
    player.Add(TweenChunk(std::vector<TweenPtr>{early, late}, run.Report(1)));
    EXPECT_EQ(run.UpdateUntilDone(player), 20);
    EXPECT_EQ(run.frames, std::vector<int>{20});
    EXPECT_EQ(early->updates, 20) << "every tween is advanced every update";
}

// Step by step leaves b's chunk waiting, which shows that both calls also reach chunks that have
// not had their turn.
TEST(TweenPlayer, StopAndFastForwardDropEveryChunkWithoutCallbacks) {
    for (const bool fastForward : {false, true}) {
        TweenPlayer player(TweenerType::StepByStep);
        CallbackLog run;
        auto a = Fake("a", 5);
        auto b = Fake("b", 5);
        player.Add(TweenChunk(std::vector<TweenPtr>{a}, run.Report(1)));
        player.Add(TweenChunk(std::vector<TweenPtr>{b}, run.Report(2)));
        fastForward ? player.FastForward() : player.Stop();
        EXPECT_EQ(player.GetCount(), 0);
        EXPECT_EQ(fastForward ? a->fastForwards + b->fastForwards : a->stops + b->stops, 2);
        // This update would deliver a callback that had only been put off.
        EXPECT_FALSE(player.UpdateContainer(0.1f));
        EXPECT_TRUE(run.callbacks.empty());
    }
}

// The tween is playing because Add() started it. Clear() forgets the chunk and nothing more, so
// whoever still holds the tween has to update or stop it.
TEST(TweenPlayer, ClearLeavesTheTweensRunning) {
    TweenPlayer player(TweenerType::Simultaneous);
    auto a = Fake("a", 5);
    player.Add(TweenChunk(std::vector<TweenPtr>{a}));
    player.Clear();
    EXPECT_EQ(player.GetCount(), 0);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->stops + a->fastForwards, 0);
}

// Remove() goes through all chunks and compares names without regard to case. It ends the removed
// tweens but leaves their chunks in place: one that is now empty counts as finished at the next
// update, which is where its callback comes from.
TEST(TweenPlayer, RemoveTakesOutTweensOfThatNameInAnyCase) {
    TweenPlayer player(TweenerType::Simultaneous);
    CallbackLog run;
    auto touch = Fake("tw_touch", 5);
    auto other = Fake("tw_move", 5);
    auto lone = Fake("Tw_Touch", 5);
    player.Add(TweenChunk(std::vector<TweenPtr>{touch, other}, run.Report(1)));
    player.Add(TweenChunk(std::vector<TweenPtr>{lone}, run.Report(2)));
    player.Remove("TW_TOUCH");
    EXPECT_EQ(player.GetCount(), 2) << "chunks stay";
    EXPECT_FALSE(touch->IsPlaying());
    EXPECT_FALSE(lone->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    // UpdateContainer() is called directly here, so the log's update number is set by hand.
    run.frame = 1;
    EXPECT_TRUE(player.UpdateContainer(0.1f));
    EXPECT_EQ(run.callbacks, std::vector<int>{2}) << "the emptied chunk finishes at the next update";
    EXPECT_EQ(touch->updates, 0);
}

TEST(TweenPlayer, ChunkAddedByACallbackAdvancesInTheSameUpdate) {
    TweenPlayer player(TweenerType::Simultaneous);
    auto next = Fake("next", 3);
    const TweenPtr first[] = {Fake("first", 1)};
    player.Add(TweenChunk(first, [&] { player.Add(TweenChunk(std::vector<TweenPtr>{next})); }));
    // When this returns, the finished chunk is gone and the new one has had one of its three
    // updates, so the result is true and one chunk is left.
    EXPECT_TRUE(player.UpdateContainer(0.1f));
    EXPECT_EQ(next->updates, 1);
    EXPECT_EQ(player.GetCount(), 1);
}

TEST(TweenPlayer, CallbackMayStopThePlayerDuringAnUpdate) {
    TweenPlayer player(TweenerType::Simultaneous);
    auto survivor = Fake("survivor", 5);
    const TweenPtr first[] = {Fake("first", 1)};
    player.Add(TweenChunk(first, [&] { player.Stop(); }));
    player.Add(TweenChunk(std::vector<TweenPtr>{survivor}));
    // Stop() empties the list while the update is still going through it. The update has to notice
    // this and report false, and the second chunk's tween is stopped just once.
    EXPECT_FALSE(player.UpdateContainer(0.1f));
    EXPECT_EQ(player.GetCount(), 0);
    EXPECT_EQ(survivor->stops, 1);
}

struct DispatchCase {
    const char* name;
    // Names passed to Remove(), in this order; chunks 2 and 3 hold "b" and "c".
    std::vector<const char*> removeInFirstCallback;
    bool addInFirstCallback;
    std::vector<int> callbacks; // chunk numbers in callback order; 4 is the added chunk
    std::vector<int> frames;
};

class DispatchChanges : public ::testing::TestWithParam<DispatchCase> {};

// Chunk 1 finishes in the first update and its callback changes the player; no other callback is lost or
// doubled, and emptied or added chunks finish within that same update.
TEST_P(DispatchChanges, KeepEveryOtherCallback) {
    const DispatchCase& c = GetParam();
    TweenPlayer player(TweenerType::Simultaneous);
    CallbackLog run;
    const OnCompleteCallback reportFirst = run.Report(1);
    player.Add(TweenChunk(std::vector<TweenPtr>{Fake("a", 1)}, [&] {
        // Logged before the changes, so chunk 1 leads the order whatever they set off.
        reportFirst();
        for (const char* id : c.removeInFirstCallback) {
            player.Remove(id);
        }
        if (c.addInFirstCallback) {
            player.Add(TweenChunk(std::vector<TweenPtr>{Fake("d", 1)}, run.Report(4)));
        }
    }));
    player.Add(TweenChunk(std::vector<TweenPtr>{Fake("b", 3)}, run.Report(2)));
    player.Add(TweenChunk(std::vector<TweenPtr>{Fake("c", 3)}, run.Report(3)));
    run.UpdateUntilDone(player);
    EXPECT_EQ(run.callbacks, c.callbacks);
    EXPECT_EQ(run.frames, c.frames);
}

// b and c take three updates each, so their untouched chunks call back in update 3. Removing one
// empties its chunk, which then calls back in update 1. The added tween has length 1 and is
// advanced at once, so chunk 4 also calls back in update 1, ahead of 2 and 3. Removing "a" empties
// the chunk that is already calling back and must not make it call twice.
INSTANTIATE_TEST_SUITE_P(Changes, DispatchChanges,
                         ::testing::Values(DispatchCase{"Nothing", {}, false, {1, 2, 3}, {1, 3, 3}},
                                           DispatchCase{"RemoveSelf", {"a"}, false, {1, 2, 3}, {1, 3, 3}},
                                           DispatchCase{"RemoveAnother", {"B"}, false, {1, 2, 3}, {1, 1, 3}},
                                           DispatchCase{"RemoveTwo", {"b", "c"}, false, {1, 2, 3}, {1, 1, 1}},
                                           DispatchCase{
                                               "AddDuringDispatch", {}, true, {1, 4, 2, 3}, {1, 1, 3, 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct TweenDispatchCase {
    const char* name;
    std::vector<const char*> order; // "a" finishes in the first update; "b" and "c" take three
    // A plain function pointer, so the lambdas in the table cannot capture and get the player as
    // an argument.
    void (*change)(TweenPlayer&);   // what a's completion callback does, on every update that finds it done
    std::vector<int> chunkCallbackFrames;
    int updatesOfC; // once nothing remains
};

class TweenDispatchChanges : public ::testing::TestWithParam<TweenDispatchCase> {};

// A tween's own completion callback changes the chunk or the player while the chunk advances its tweens:
// the other tweens still advance in that update, and a chunk that was dropped advances no further and
// never calls back.
TEST_P(TweenDispatchChanges, KeepTheOtherTweensInStep) {
    const TweenDispatchCase& c = GetParam();
    TweenPlayer player(TweenerType::Simultaneous);
    CallbackLog run;
    std::vector<TweenPtr> tweens;
    std::shared_ptr<FakeTween> last;
    for (const char* id : c.order) {
        auto tween = Fake(id, std::string(id) == "a" ? 1 : 3);
        if (std::string(id) == "a") {
            // The fake fires this on updates after its end too, so the change repeats while a
            // stays in the chunk: in RemoveAnEarlierOne, Remove("b") runs in updates 1, 2 and 3,
            // the last two times with no b left.
            tween->onFinished = [&player, change = c.change] { change(player); };
        }
        // A row must contain c, and the table puts it last, behind every removal, where a skipped
        // tween would show.
        if (std::string(id) == "c") {
            last = tween;
        }
        tweens.push_back(tween);
    }
    player.Add(TweenChunk(tweens, run.Report(1)));
    run.UpdateUntilDone(player, 10);
    // If a removal shifted the list and made the chunk skip c in update 1, c would finish in
    // update 4 and the callback would come one update late.
    EXPECT_EQ(run.frames, c.chunkCallbackFrames);
    EXPECT_EQ(last->updates, c.updatesOfC);
}

// Stop() and Clear() drop the chunk during a's update, before c is reached, which is why c has 0
// updates and no callback is expected.
INSTANTIATE_TEST_SUITE_P(
    Changes, TweenDispatchChanges,
    ::testing::Values(
        TweenDispatchCase{"Nothing", {"a", "b", "c"}, [](TweenPlayer&) {}, {3}, 3},
        TweenDispatchCase{"RemoveSelf", {"a", "b", "c"}, [](TweenPlayer& p) { p.Remove("a"); }, {3}, 3},
        TweenDispatchCase{
            "RemoveAnEarlierOne", {"b", "a", "c"}, [](TweenPlayer& p) { p.Remove("b"); }, {3}, 3},
        TweenDispatchCase{"RemoveSelfAndTheNext",
                          {"a", "b", "c"},
                          [](TweenPlayer& p) {
                              // In the shortened list c stands at index 0 instead of 2, while the
                              // chunk is still busy with a.
                              p.Remove("a");
                              p.Remove("b");
                          },
                          {3},
                          3},
        TweenDispatchCase{"StopThePlayer", {"a", "b", "c"}, [](TweenPlayer& p) { p.Stop(); }, {}, 0},
        TweenDispatchCase{"ClearThePlayer", {"a", "b", "c"}, [](TweenPlayer& p) { p.Clear(); }, {}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// A tween held twice would be advanced twice per update and finish too early.
TEST(TweenChunk, HoldsEachTweenOnce) {
    auto a = Fake("a", 2);
    TweenChunk chunk(std::vector<TweenPtr>{a, a, Fake("b", 2), a});
    EXPECT_EQ(chunk.GetTweens().size(), 2u);
}

} // namespace
} // namespace Vantor::Tween
