// Every text the game ships, laid out in the shipped font on a portrait phone and on a landscape screen,
// stays inside its rectangle.
#include "app/components.hpp"
#include "content_paths.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/text.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace content_test {
namespace {

// Loads each scene of the build list once per screen size and checks that the non-empty texts
// found under the persistent root and the scene root fit. Each tree is measured twice, first as
// loaded and then with its small scales raised to 1. A second test reads the scene and template
// JSON directly and demands that a template holding a text is named by some scene file, because
// the walk over loaded scenes can only measure what a scene brings in.
constexpr const char* kShippedFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// Exceptions are switched off, so text that does not parse yields a discarded value. That is
// neither object nor array, and Survey finds nothing in it.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The templates a file instantiates, and whether it holds a text.
void Survey(const nlohmann::json& value, std::set<std::string>& templates, bool& hasText) {
    if (value.is_object()) {
        if (const auto t = value.find("template"); t != value.end() && t->is_string()) {
            templates.insert(t->get<std::string>());
        }
        // The flag is only ever raised, so the caller has to start it at false and one flag can
        // gather the result of several calls.
        if (const auto type = value.find("type"); type != value.end() && *type == "Text") {
            hasText = true;
        }
    }
    // Covers arrays as well as objects; looping over an object visits its values, so nested
    // templates and texts are found at any depth.
    if (value.is_structured()) {
        for (const auto& child : value) {
            Survey(child, templates, hasText);
        }
    }
}

// Shown panels grow in from a smaller scale; their texts are checked as loaded and at full size.
void GrowToFullSize(platform::Node& node) {
    platform::RectTransform& rt = node.GetRectTransform();
    platform::Vector3 scale = rt.GetLocalScale();
    // Only a scale strictly between 0 and 1 on both axes is raised: 0.8 x 0.8 becomes 1 x 1, while
    // 0, 1.2 or a mirrored -1 stays. The z scale is kept.
    if (scale.x > 0.0f && scale.x < 1.0f && scale.y > 0.0f && scale.y < 1.0f) {
        rt.SetLocalScale({1.0f, 1.0f, scale.z});
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        GrowToFullSize(node.GetChild(i));
    }
}

void ExpectTextsFit(const platform::Node& node, platform::TextMeasurer& measurer, const std::string& where,
                    int& checked) {
    // Nothing here asks whether a node is active. Empty texts are neither measured nor counted.
    if (const auto* text = node.GetComponent<platform::Text>(); text != nullptr && !text->GetText().empty()) {
        ++checked;
        const platform::TextLayout& layout = text->GetLayout(measurer);
        // Used for the failure message alone; the verdict is layout.fits.
        const platform::Rect box = node.GetRectTransform().GetWorldBounds();
        EXPECT_TRUE(layout.fits) << where << ": " << node.GetPath() << " needs " << layout.size.x << " x "
                                 << layout.size.y << " px at " << layout.pixelSize << " px, has " << box.width
                                 << " x " << box.height;
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        ExpectTextsFit(node.GetChild(i), measurer, where, checked);
    }
}

struct ScreenCase {
    const char* name;
    platform::Vector2 size;
};

class ShippedTexts : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ShippedTexts, StayInsideTheirRectangles) {
    ASSERT_TRUE(std::filesystem::exists(kShippedFont)) << "the shipped font is missing: " << kShippedFont;
    const platform::Vector2 size = GetParam().size;
    // A short-lived runtime supplies the list. The lambda returns it by value, so it outlives the
    // probe.
    const std::vector<std::string> scenes = [] {
        testsupport::TestRuntime probe(testsupport::BuiltAssetsPath());
        return probe->GetBuildList();
    }();
    ASSERT_FALSE(scenes.empty());
    int checked = 0;
    for (const std::string& scene : scenes) {
        // A new runtime for each scene keeps persistent nodes and log entries of the previous
        // scene out of this one's checks.
        testsupport::TestRuntime runtime(testsupport::BuiltAssetsPath(), size);
        app::RegisterGameComponents(runtime->GetRegistry());
        const auto loaded = runtime->LoadScene(scene);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        platform::ScreenRenderer renderer(static_cast<int>(size.x), static_cast<int>(size.y),
                                          runtime->GetLog());
        ASSERT_NE(renderer.GetTextMeasurer(), nullptr);
        // Has to come before measuring, since the rectangles depend on the screen size.
        runtime->ApplyScreenLayout();
        for (platform::Node* root : {&runtime->GetPersistentRoot(), &runtime->GetActiveScene()->GetRoot()}) {
            ExpectTextsFit(*root, *renderer.GetTextMeasurer(), scene + " as loaded", checked);
            // Changes the nodes in place, so the check of the texts as loaded must come first.
            GrowToFullSize(*root);
            ExpectTextsFit(*root, *renderer.GetTextMeasurer(), scene + " at full size", checked);
        }
        EXPECT_FALSE(runtime->GetLog().HasErrors()) << scene;
    }
    // Without this the test would pass when no text was found at all.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedTexts,
                         ::testing::Values(ScreenCase{"Portrait", {1080, 1920}},
                                           ScreenCase{"Landscape", {1920, 1080}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The test above sees a template's texts in the scenes that show it.
TEST(ShippedTexts, EveryTemplateWithATextIsShownInAScene) {
    std::set<std::string> used;
    bool scenesHaveTexts = false;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsDir() / "scenes")) {
        Survey(ReadJson(entry.path()), used, scenesHaveTexts);
    }
    for (const auto& entry : std::filesystem::directory_iterator(AssetsDir() / "templates")) {
        // Collected only because Survey needs a set: a template named just by another template
        // does not count as shown.
        std::set<std::string> nested;
        bool hasText = false;
        Survey(ReadJson(entry.path()), nested, hasText);
        // The stem is the name scenes use, so Foo.json must appear as "template": "Foo".
        EXPECT_TRUE(!hasText || used.contains(entry.path().stem().string()))
            << entry.path().filename() << " has texts that no scene shows";
    }
}

} // namespace
} // namespace content_test
