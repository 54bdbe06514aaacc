/*
 * Plays the "Records" scene and checks what its trackers keep: counts that go into the lasting
 * record, and choices that go into the temporary store. Tests send events from named nodes, read
 * the stores through the engine's persister and ask the probes what was reported back. Planted
 * save data has to be written before Load, since the scene starts from it.
 */
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "pretend/behaviours/selection/ptd_arrayable.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"
#include "util/image_extensions.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

using Strings = std::vector<std::string>;

// Looked up through the engine on each call, so no reference is carried over from one rig to the
// next.
PtdPersister& Persister() {
    return *Core::VantorEngine::GetInstance()
                ->GetSystem<Serialization::GamePersisters>()
                ->GetPersister<PtdPersister>();
}

// Hands back the text alone and drops the lookup's result, so a test for an emptied store checks
// Count instead.
std::string Stored(SaveObjectData& store, std::string_view key) {
    std::string text;
    store.TryGetString(key, text);
    return text;
}

std::string Backdrop(PretendRig& rig) {
    return ImageExtensions::SpriteName(*rig.Node("Canvas/Main/Backdrop").GetComponent<platform::Image>());
}

TEST(Records, BinnedCountsSurviveARestartAndTheOnceOnlyThresholdComesInTheFirstRunOnly) {
    // Declared outside the block because the first rig and its data folder are gone when the
    // second rig needs the text.
    std::string savedFile;
    {
        PretendRig first;
        first.Load("Records");
        for (int i = 0; i < 10; ++i) {
            Send(first, "Canvas/Main/Bin", "ev_binned");
        }
        EXPECT_EQ(Stored(Persister().GetRecord(), "binned"), "10");
        EXPECT_EQ(Got("Party"), Strings{"party_go_bin"}) << "reported when the tenth arrives, once";
        // Saving is asked for here, as the scene is not left before the file is read.
        first.Controller().Save();
        savedFile = first.ReadData("ptddata.txt");
    }
    PretendRig second;
    second.WriteData("ptddata.txt", savedFile);
    second.Load("Records");
    Send(second, "Canvas/Main/Bin", "ev_binned");
    EXPECT_EQ(Stored(Persister().GetRecord(), "binned"), "11");
    // Eleven is past the threshold of ten as well, so the count alone would have reported again.
    EXPECT_EQ(Got("Party"), Strings{}) << "the processed record keeps it from coming again";
}

TEST(Records, RepeatableThresholdReportsAtEveryTrackWhileReached) {
    PretendRig rig;
    rig.Load("Records");
    for (int i = 0; i < 21; ++i) {
        Send(rig, "Canvas/Main/Bin", "ev_stuck");
    }
    EXPECT_EQ(Got("Trophy"), Strings(2, "trophy_show")) << "the 20th and the 21st";
    // The count is still 21 after loading the scene again, so its start adds a third report.
    rig.Load("Records");
    EXPECT_EQ(Got("Trophy"), Strings(3, "trophy_show")) << "and again when the scene starts";
}

// The catch-all filter of every event starting "ev_" records beside the filters of each.
TEST(Records, EveryFilterThatMatchesAnEventRecordsIt) {
    PretendRig rig;
    rig.Load("Records");
    for (const char* event : {"ev_binned", "ev_binned", "ev_stuck"}) {
        Send(rig, "Canvas/Main/Bin", event);
    }
    // Two binned and one stuck make three for the catch-all, which counts beside the two specific
    // records and takes nothing from them.
    EXPECT_EQ(Stored(Persister().GetRecord(), "binned"), "2");
    EXPECT_EQ(Stored(Persister().GetRecord(), "stuck"), "1");
    EXPECT_EQ(Stored(Persister().GetRecord(), "events"), "3");
}

TEST(Records, ANumberRecordThatDoesNotParseStartsAgainAtOne) {
    PretendRig rig;
    // Plants a record whose value is text where a count is expected.
    rig.WriteData("ptddata.txt", R"({"m_records":{"id":"rec","kv":[{"k":"binned","v":"abc"}]}})");
    rig.Load("Records");
    Send(rig, "Canvas/Main/Bin", "ev_binned");
    EXPECT_EQ(Stored(Persister().GetRecord(), "binned"), "1");
}

TEST(Records, ABackdropChoiceComesBackOnTheNextVisitAndIsGoneAfterTheLevelSelect) {
    PretendRig rig;
    rig.Load("Records");
    EXPECT_EQ(Backdrop(rig), "bg_day");
    Send(rig, "Canvas/Main/Drawer", "bg_night");
    Send(rig, "Canvas/Main/Drawer", "bg_snow");
    EXPECT_EQ(Backdrop(rig), "bg_snow");
    EXPECT_EQ(Stored(Persister().GetTemp(), "selectedbg"), "bg_snow");

    // Drops the lines of the two choices, so that Got sees just what the reload sends.
    ProbeJournal().clear();
    rig.Load("Records");
    EXPECT_EQ(Backdrop(rig), "bg_snow") << "the tracker sent the stored choice again";
    EXPECT_EQ(Got("Resent"), Strings{"bg_snow"}) << "without a sender, as a choice is sent";

    // Passing through the level select empties the temporary store, so the next visit has no
    // choice to send.
    rig.Load("ShippedLevelSelect");
    rig.Load("Records");
    EXPECT_EQ(Backdrop(rig), "bg_day");
    EXPECT_EQ(Persister().GetTemp().Count(), 0);
}

TEST(Records, ATrackerThatHearsWhatItSendsIsStoppedByTheNestingLimit) {
    PretendRig rig;
    rig.Load("Records");
    // Stores a value that the tracker will send and also listens for, so that sending sets it off
    // again.
    Persister().GetTemp().InsertPair(KVData("echo", "echo_again"));
    Send(rig, "Canvas/Main/Echo", "echo_go");
    EXPECT_EQ(rig.CountErrors("nested deeper than"), 1);
    rig.Step(2);
    Send(rig, "Canvas/Main/Bin", "ev_binned");
    // Shows that the depth count went back down after the refusal; otherwise this event would be
    // refused too.
    EXPECT_EQ(Stored(Persister().GetRecord(), "binned"), "1") << "delivery goes on afterwards";
}

} // namespace
} // namespace Vantor::Pretend::Testing
