#include "platform/scene/scene.hpp"

#include "app/components.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene_reader.hpp"
#include "platform/scene/template.hpp"
#include "platform/ui/input.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFuzzScene = "Fuzz";
// Frames each input that reads as a scene is played for, and the fingers that touch it meanwhile.
constexpr int kFrames = 6;
constexpr int kTouches = 3;

fs::path MakeTemporaryFolder() {
    std::string folder = (fs::temp_directory_path() / "mirabeck-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    return folder;
}

// An assets folder of the harness's own: the shipped resources and templates, the shipped scenes, and the
// scene each input is written to, so that a scene that reads is also started and played.
fs::path MakeAssets(const fs::path& root) {
    const fs::path shipped = MIRABECK_ASSETS_DIR;
    fs::create_directories(root / "scenes");
    fs::create_directory_symlink(shipped / "resources", root / "resources");
    fs::create_directory_symlink(shipped / "templates", root / "templates");
    std::string list = std::string("{\"scenes\": [\"") + kFuzzScene + "\"";
    for (const fs::directory_entry& scene : fs::directory_iterator(shipped / "scenes")) {
        const fs::path name = scene.path().filename();
        if (name != "build.json") {
            fs::create_symlink(scene.path(), root / "scenes" / name);
            list += ", \"" + name.stem().string() + "\"";
        }
    }
    std::ofstream(root / "scenes" / "build.json") << list << "]}";
    return root;
}

// One runtime for the whole run: the assets above (so references to sprites, sounds and templates
// resolve) and every component type the game registers.
platform::Runtime& FuzzRuntime() {
    static platform::Runtime* runtime = [] {
        const fs::path data = MakeTemporaryFolder();
        platform::RuntimeOptions options;
        options.assetsDir = MakeAssets(data / "assets");
        options.dataDir = data / "data";
        options.picturesDir = data / "Pictures";
        auto* made = new platform::Runtime(options);
        app::RegisterGameComponents(made->GetRegistry());
        return made;
    }();
    return *runtime;
}

std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// The scene started and played for a few frames, with fingers pressed, moved and lifted at points drawn
// from the input, as a child's would be.
void Play(platform::Runtime& runtime, std::string_view text) {
    std::ofstream(runtime.GetOptions().assetsDir / "scenes" / (std::string(kFuzzScene) + ".json"),
                  std::ios::binary | std::ios::trunc)
        << text;
    if (!runtime.LoadScene(kFuzzScene)) {
        return;
    }
    platform::Random random(Hash(text));
    const platform::Vector2 screen = runtime.GetScreenSize();
    const auto anywhere = [&] {
        return platform::Vector2{static_cast<float>(random.NextDouble()) * screen.x,
                                 static_cast<float>(random.NextDouble()) * screen.y};
    };
    platform::Input& input = runtime.GetInput();
    for (int frame = 0; frame < kFrames; ++frame) {
        const int finger = frame % kTouches;
        switch (random.Range(0, 3)) {
        case 0:
            input.PushTouchDown(finger, anywhere());
            break;
        case 1:
            input.PushTouchMove(finger, anywhere());
            break;
        default:
            input.PushTouchUp(finger, anywhere());
        }
        runtime.Step(1.0f / 60.0f);
    }
    for (int finger = 0; finger < kTouches; ++finger) {
        input.PushTouchUp(finger, anywhere());
    }
    runtime.Step(1.0f / 60.0f);
}

} // namespace

// The input read as a scene file, which is then played when it reads, and as a template file; a template
// that reads is instantiated into the active scene and destroyed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Runtime& runtime = FuzzRuntime();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::SceneReadContext context{
        runtime.GetRegistry(), runtime.GetResources(),
        [&runtime](std::string_view t) { return runtime.LoadTemplate(t); }};
    bool reads = false;
    {
        platform::Scene scene("Fuzz", -1);
        reads = platform::ReadSceneFile(text, "scenes/Fuzz.json", scene.GetRoot(), context).Ok();
    }
    if (reads) {
        Play(runtime, text);
    }
    platform::Result<std::unique_ptr<platform::Node>> prototype =
        platform::ReadTemplateFile(text, "templates/Fuzz.json", context);
    if (!prototype) {
        return 0;
    }
    const platform::Template fuzzed{"Fuzz", std::make_shared<platform::TemplateData>(platform::TemplateData{
                                                "Fuzz", std::move(prototype).Value()})};
    platform::Result<platform::Node*> instance = runtime.Instantiate(fuzzed, nullptr);
    if (instance) {
        instance.Value()->Destroy();
    }
    runtime.Step(0.0f);
    return 0;
}
