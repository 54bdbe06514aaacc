/*
 * Checks when the pretend save is written, what it holds and how a scene starts from a good or a
 * damaged one. The fixture's rig keeps one data folder for the whole test, so a scene that is left
 * and loaded again reads what the first visit wrote. Layouts are compared as text dumps of all
 * registered objects. The last suite uses the same scene to check how the canvas adapts to the
 * screen's shape.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/mask.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace Vantor::Pretend::Testing {
namespace {

// Every registered object: its node's path and position and, when asked, its logical parent.
std::string DumpObjects(PtdGameController& controller, bool withParents = true) {
    // The dump follows the controller's own order, so two dumps are equal only if the objects are
    // also registered in the same order.
    std::ostringstream dump;
    for (PtdObject* obj : controller.GetObjects()) {
        const platform::Vector2 pos = obj->GetRootTransform().GetAnchoredPosition();
        dump << obj->GetNode().GetPath() << " at " << pos.x << "," << pos.y;
        if (withParents) {
            dump << " parent " << (obj->GetParent() != nullptr ? obj->GetParent()->GetObjectId() : "-");
        }
        dump << "\n";
    }
    return dump.str();
}

class PretendSave : public ::testing::Test {
protected:
    void PressS() {
        // The key press is queued, and the frame that follows handles it.
        rig.Runtime().GetInput().PushKeyDown(platform::Key::S);
        rig.Step();
    }
    void LeaveAndComeBack() {
        // The change of scene is requested here and carried out in the next frame. Nothing saves
        // explicitly, so leaving has to write the file.
        rig.Controller().ToScene("Away");
        rig.Step();
        rig.Load("Objects");
    }

    PretendRig rig;
};

TEST_F(PretendSave, KeySWritesTruncatedPositionsTheSameBytesTwiceAndPauseWritesToo) {
    rig.Load("Objects");
    PressS();
    const std::string first = rig.ReadData("ptddata.txt");
    EXPECT_NE(
        first.find(R"({"id":"Cat","kv":[{"k":"x","v":"12"},{"k":"y","v":"-3"},{"k":"parent","v":""}]})"),
        std::string::npos)
        << first;
    PressS();
    EXPECT_EQ(rig.ReadData("ptddata.txt"), first);

    // Without the removal the old file would satisfy the check. No frame runs after pausing, so
    // the write must happen within SetPaused.
    std::filesystem::remove(rig.DataDir() / "ptddata.txt");
    rig.Runtime().SetPaused(true);
    EXPECT_EQ(rig.ReadData("ptddata.txt"), first);
}

TEST_F(PretendSave, LeavingAfterASaveStillWritesFullRecordsAndComingBackRestoresEveryObject) {
    rig.Load("Objects");
    PressS();
    // The save made before these moves is out of date, so leaving must write the new positions.
    // They are whole numbers because saving cuts off fractions, which would make the dumps differ.
    rig.Node("Canvas/Main/Cat").GetRectTransform().SetAnchoredPosition({100.0f, 50.0f});
    rig.Node("Canvas/Main/Shelf").GetRectTransform().SetAnchoredPosition({-20.0f, 310.0f});
    rig.Node("Canvas/Main/Cat/Head/Hat").GetRectTransform().SetAnchoredPosition({5.0f, 6.0f});
    const std::string before = DumpObjects(rig.Controller());

    LeaveAndComeBack();
    EXPECT_EQ(DumpObjects(rig.Controller()), before);
    EXPECT_NE(rig.ReadData("ptddata.txt").find(R"({"k":"x","v":"100"},{"k":"y","v":"50"})"),
              std::string::npos);
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct HostileCase {
    const char* name;
    const char* file;
    int errorLines; // beyond the scene's own two duplicate names
};

class HostileSave : public PretendSave, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSave, StartsWithObjectsWhereTheSceneHasThemAndOneLineAProblem) {
    std::string sceneLayout;
    {
        // A second rig with its own data folder shows the layout without any save. Its scope ends
        // before the damaged file is loaded.
        PretendRig fresh;
        fresh.Load("Objects");
        sceneLayout = DumpObjects(fresh.Controller(), false);
    }
    rig.WriteData("ptddata.txt", GetParam().file);
    rig.Load("Objects");
    // Parents are left out of the comparison, as a save may still change them validly while the
    // positions stay.
    EXPECT_EQ(DumpObjects(rig.Controller(), false), sceneLayout);
    EXPECT_EQ(rig.CountErrors(""), 2 + GetParam().errorLines);
    // Runs on for a few frames, since a bad parent link could also do harm after loading.
    rig.Step(3);
}

// The first file makes Cat its own parent, in another case, and closes a ring from Shelf to Dup to
// Hat and back to Shelf. Its x values exceed the int range, and the scene's position is expected
// to stay whole: Cat's readable y of 5 is not used either. The second file has several values of
// the wrong type but counts as one problem. The third breaks off in the middle.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSave,
    ::testing::Values(
        HostileCase{
            "SelfLoopAndFarAway",
            R"({"m_sceneData":[{"m_sceneId":"sticker","m_saveables":[)"
            R"({"id":"Cat","kv":[{"k":"parent","v":"cat"},{"k":"x","v":"1e12"},{"k":"y","v":"5"},{"k":"zzz","v":"?"}]},)"
            R"({"id":"Shelf","kv":[{"k":"parent","v":"Dup"}]},)"
            R"({"id":"Dup","kv":[{"k":"parent","v":"Hat"}]},)"
            R"({"id":"Hat","kv":[{"k":"parent","v":"Shelf"},{"k":"x","v":"99999999999"},{"k":"y","v":"1"}]},)"
            R"({"id":"Ghost","kv":[{"k":"parent","v":"Cat"}]}]}]})",
            2},
        HostileCase{"WrongTypes",
                    R"({"m_stopRateGame":"yes","m_sceneData":[{"m_sceneId":"sticker","m_saveables":[)"
                    R"({"id":"Cat","kv":[{"k":"x","v":5}]}]}],"m_records":7})",
                    1},
        HostileCase{"NotJson", "{\"m_sceneData\":[{", 1}),
    [](const ::testing::TestParamInfo<HostileCase>& param) { return std::string(param.param.name); });

struct ScreenCase {
    platform::Vector2 screen;
    platform::ScreenMatchMode mode;
    float groupScaleX;
};

class ScreenShape : public ::testing::TestWithParam<ScreenCase> {};

// Width over height decides: 1536 by 2048 is 0.75 and gets Shrink with a scale of 1.11, while 1080
// by 2340 is about 0.46 and gets Expand with 1. The mask is on in both cases.
TEST_P(ScreenShape, SquarishScreensGetTheConfiguredModeAndAWiderGroup) {
    PretendRig rig(GetParam().screen);
    rig.Load("Objects");
    EXPECT_EQ(rig.Node("Canvas").GetComponent<platform::CanvasScaler>()->GetMatchMode(), GetParam().mode);
    EXPECT_FLOAT_EQ(rig.Node("Canvas/Main").GetRectTransform().GetLocalScale().x, GetParam().groupScaleX);
    EXPECT_TRUE(rig.Node("Canvas/Main").GetComponent<platform::Mask>()->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenShape,
    ::testing::Values(ScreenCase{{1536.0f, 2048.0f}, platform::ScreenMatchMode::Shrink, 1.11f},
                      ScreenCase{{1080.0f, 2340.0f}, platform::ScreenMatchMode::Expand, 1.0f}));

} // namespace
} // namespace Vantor::Pretend::Testing
