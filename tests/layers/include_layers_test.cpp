/*
 * Reads the .cpp and .hpp files under src/ and app/ line by line and checks their #include lines
 * against a ranked table of folders. Violation judges one line and returns the reason as text,
 * asking RankOf for the ranks of the including and the included folder. The parameterized cases
 * try Violation on single lines without touching the disk. The last test runs it over the real
 * tree, collects the breaches and reports them in one failure message.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layer table, lowest first: a file may include its own folder and folders of a lower rank only.
// Folders of one rank (tween and audio; capture and coloring) stand beside each other and include neither.
struct Layer {
    std::string_view folder;
    int rank;
};
constexpr Layer kLayers[] = {{"platform", 0}, {"util", 1},     {"core", 2},         {"tween", 3},
                             {"audio", 3},    {"ui", 4},       {"monetization", 5}, {"pretend", 6},
                             {"capture", 7},  {"coloring", 7}, {"app", 8}};

// Third-party headers only the host layer includes; the command-line library belongs to the executable.
constexpr std::string_view kHostOnly[] = {"SDL", "png", "nlohmann/", "zlib", "alsa/"};
constexpr std::string_view kAppOnly = "CLI/";

// A linear search by exact name. An unknown folder gives nullopt instead of a number, because 0 is
// a real rank, that of platform.
std::optional<int> RankOf(std::string_view folder) {
    for (const Layer& layer : kLayers) {
        if (layer.folder == folder) {
            return layer.rank;
        }
    }
    return std::nullopt;
}

// Why an #include line of a file in `folder` breaks the table; empty when it keeps it.
std::string Violation(std::string_view folder, std::string_view line) {
    // The first quote or bracket marks where the path starts, and further down it also tells a
    // quoted include from an angled one. Only lines with #include at their very beginning are
    // judged; others count as keeping the table.
    const std::size_t start = line.find_first_of("\"<");
    if (line.rfind("#include", 0) != 0 || start == std::string_view::npos) {
        return {};
    }
    const std::string_view target = line.substr(start + 1);
    if (line[start] == '<') {
        // rfind with position 0 is a starts-with test, so "SDL" matches <SDL.h> and "nlohmann/"
        // matches <nlohmann/json.hpp>. The rest of the line, closing bracket included, plays no
        // part.
        const bool hostOnly =
            std::any_of(std::begin(kHostOnly), std::end(kHostOnly),
                        [&](std::string_view prefix) { return target.rfind(prefix, 0) == 0; });
        if (hostOnly && folder != "platform") {
            return "a third-party header only src/platform includes";
        }
        if (target.rfind(kAppOnly, 0) == 0 && folder != "app") {
            return "the command-line library, which only app/ uses";
        }
        return {};
    }
    // "ui/delegate.hpp" gives "ui". Without a slash find returns npos and the whole rest of the
    // line becomes the name, which no table entry matches, so a quoted include of a bare file name
    // is reported.
    const std::string_view included = target.substr(0, target.find('/'));
    const std::optional<int> own = RankOf(folder);
    const std::optional<int> other = RankOf(included);
    // Checked before the ranks are dereferenced below. It also means that a new folder needs a
    // table entry before its files can use quoted includes or be included by other layers.
    if (!own || !other) {
        return "a folder missing from the layer table";
    }
    // The folder's own name is let through first, since its rank equals itself. Otherwise the rank
    // must be strictly lower: coloring (7) may include pretend (6), but audio (3) may not include
    // tween (3).
    if (included != folder && *other >= *own) {
        return std::string(included) + " is not below " + std::string(folder);
    }
    return {};
}

// Only whether a reason comes back is compared with breaks, not the wording of the reason.
struct RuleCase {
    const char* folder;
    const char* line;
    bool breaks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; a failure then shows the folder and line.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.folder << ": " << c.line;
}

class LayerRule : public testing::TestWithParam<RuleCase> {};

TEST_P(LayerRule, TellsAllowedIncludesFromOnesThatBreakTheTable) {
    EXPECT_EQ(!Violation(GetParam().folder, GetParam().line).empty(), GetParam().breaks);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerRule,
                         testing::Values(RuleCase{"ui", "#include \"ui/delegate.hpp\"", false},
                                         RuleCase{"ui", "#include \"tween/c_tween.hpp\"", false},
                                         RuleCase{"tween", "#include \"ui/delegate.hpp\"", true},
                                         RuleCase{"audio", "#include \"tween/easing.hpp\"", true},
                                         RuleCase{"coloring", "#include \"pretend/core/x.hpp\"", false},
                                         RuleCase{"coloring", "#include \"capture/camera.hpp\"", true},
                                         RuleCase{"platform", "#include \"util/rect_ext.hpp\"", true},
                                         RuleCase{"core", "#include \"newfolder/x.hpp\"", true},
                                         RuleCase{"platform", "#include <SDL.h>", false},
                                         RuleCase{"util", "#include <nlohmann/json.hpp>", true},
                                         RuleCase{"app", "#include <png.h>", true},
                                         RuleCase{"app", "#include <CLI/CLI.hpp>", false},
                                         RuleCase{"coloring", "#include <CLI/CLI.hpp>", true},
                                         RuleCase{"util", "#include <vector>", false}),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

// Every source file of src/ and app/, by the folder that is its layer.
TEST(Layers, EveryIncludeOfTheSourcesKeepsTheTable) {
    const fs::path root = MIRABECK_SOURCE_DIR;
    std::vector<std::string> problems;
    // The iterator throws when a folder does not exist, so a wrong root fails the test instead of
    // passing with nothing read.
    for (const fs::path& base : {root / "src", root / "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".hpp")) {
                continue;
            }
            const fs::path relative = path.lexically_relative(root);
            // For src/ui/x.cpp the second path element is "ui". Files under app/ belong to "app"
            // however deep they lie.
            const std::string folder =
                base.filename() == "app" ? "app" : std::next(relative.begin())->string();
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (const std::string why = Violation(folder, line); !why.empty()) {
                    problems.push_back(relative.string() + ":" + std::to_string(number) + ": " + line + " (" +
                                       why + ")");
                }
            }
        }
    }
    std::string listing;
    for (const std::string& problem : problems) {
        listing += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << listing;
}

} // namespace
