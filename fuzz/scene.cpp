#include "platform/scene/scene.hpp"

#include "app/components.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene_reader.hpp"
#include "platform/scene/template.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One runtime for the whole run: the shipped assets (so references to sprites, sounds and templates
// resolve) and every component type the game registers.
platform::Runtime& FuzzRuntime() {
    static platform::Runtime* runtime = [] {
        std::string data = (std::filesystem::temp_directory_path() / "mirabeck-fuzz-XXXXXX").string();
        if (::mkdtemp(data.data()) == nullptr) {
            std::abort();
        }
        platform::RuntimeOptions options;
        options.assetsDir = MIRABECK_ASSETS_DIR;
        options.dataDir = data;
        options.picturesDir = std::filesystem::path(data) / "Pictures";
        auto* made = new platform::Runtime(options);
        app::RegisterGameComponents(made->GetRegistry());
        return made;
    }();
    return *runtime;
}

} // namespace

// The input read as a scene file and as a template file; a template that reads is instantiated into the
// active scene and destroyed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Runtime& runtime = FuzzRuntime();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::SceneReadContext context{
        runtime.GetRegistry(), runtime.GetResources(),
        [&runtime](std::string_view t) { return runtime.LoadTemplate(t); }};
    {
        platform::Scene scene("Fuzz", -1);
        (void)platform::ReadSceneFile(text, "scenes/Fuzz.json", scene.GetRoot(), context);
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
