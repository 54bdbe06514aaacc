#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/tree_dump.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// What a child taps in the menu, the level select and the colouring scene, read from the game's own tree
// dumps on the 1080 x 1920 reference screen: big enough for a small finger, and never one on another.
namespace {

// About 11 mm on a phone of that screen.
constexpr float kSmallestTarget = 130.0f;
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;
// The screens that grown-ups answer (the rate prompt and the grown-up check) may be small.
constexpr const char* kGrownUpScreens = "RateGameManager";

struct Target {
    std::string path;
    float x0, y0, x1, y1;
};

void CollectTargets(const std::vector<testsupport::DumpedNode>& nodes, std::vector<Target>& out) {
    for (const testsupport::DumpedNode& node : nodes) {
        if (!node.active || node.name == kGrownUpScreens) {
            continue;
        }
        if (node.target && node.rect.size() == 4) {
            const float x = node.rect[0];
            const float y = node.rect[1];
            const float w = node.rect[2];
            const float h = node.rect[3];
            // Off the screen, as a page waiting at the side is, it is nothing to tap.
            if (x < kScreenWidth && y < kScreenHeight && x + w > 0.0f && y + h > 0.0f) {
                out.push_back({node.path, x, y, x + w, y + h});
            }
        }
        CollectTargets(node.children, out);
    }
}

bool IsBelow(const Target& inner, const Target& outer) {
    return inner.path.starts_with(outer.path + "/");
}

// Every target too small and every two that overlap (a target over its own backdrop, as the picture in
// its frame, is one surface), one line each.
std::vector<std::string> TargetProblems(const testsupport::TreeDump& dump) {
    std::vector<Target> targets;
    CollectTargets(dump.nodes, targets);
    std::vector<std::string> problems;
    for (const Target& t : targets) {
        const float w = t.x1 - t.x0;
        const float h = t.y1 - t.y0;
        if (w < kSmallestTarget || h < kSmallestTarget) {
            std::ostringstream line;
            line << t.path << " is " << w << " x " << h << " px";
            problems.push_back(line.str());
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Target& a = targets[i];
            const Target& b = targets[j];
            const bool overlap =
                std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
            if (overlap && !IsBelow(a, b) && !IsBelow(b, a)) {
                problems.push_back(a.path + " overlaps " + b.path);
            }
        }
    }
    return problems;
}

struct SceneCase {
    const char* name;
    const char* scene;
    const char* script; // ends with the dump
    std::size_t fewestTargets;
};

class TouchTargets : public ::testing::TestWithParam<SceneCase> {};

TEST_P(TouchTargets, AreBigEnoughForAChildsFingerAndApart) {
    const SceneCase& c = GetParam();
    testsupport::TempDir dir;
    const auto script = dir.Path() / "lint.script";
    std::ofstream(script) << c.script;
    const testsupport::GameRun run =
        testsupport::RunHeadlessGame(std::string("--screen 1080x1920 --scene ") + c.scene + " --script " +
                                     script.string() + " --data-dir " + (dir.Path() / "data").string() +
                                     " --screenshot-dir " + (dir.Path() / "shots").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    testsupport::TreeDump dump;
    ASSERT_TRUE(testsupport::ReadTreeDump(dir.Path() / "shots" / "tree.json", dump));
    std::vector<Target> targets;
    CollectTargets(dump.nodes, targets);
    EXPECT_GE(targets.size(), c.fewestTargets) << "the dump shows fewer targets than the scene has";
    for (const std::string& problem : TargetProblems(dump)) {
        ADD_FAILURE() << c.scene << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TouchTargets,
                         ::testing::Values(SceneCase{"Menu", "Menu", "wait 1\ndump tree\n", 4},
                                           SceneCase{"LevelSelect", "LevelSelect", "wait 1\ndump tree\n", 15},
                                           // With the fill styles open, so that their buttons show.
                                           SceneCase{"Colouring", "Game",
                                                     "wait 1\ntap @StyleToggle\nwait 0.5\ndump tree\n", 24}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
