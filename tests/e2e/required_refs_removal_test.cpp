#include "app/components.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/required_refs.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "testing/log_lines.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One required reference of a shipped file: the file, the node holding the component, the component's place
// among the node's listed components, and the field's key.
struct Requirement {
    std::string file; // "scenes/Game.json", "templates/ColorPage.json"
    std::string nodePath;
    std::string type;
    std::size_t component = 0;
    std::string key;
};

json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) {
    std::ofstream(path, std::ios::binary) << value.dump(1);
}

// The built scenes and templates, copied so each case can break one; "Empty" holds nothing, to make
// template copies in.
class Assets {
public:
    Assets() {
        const fs::path built = testsupport::BuiltAssetsPath();
        fs::create_directory_symlink(built / "resources", Path() / "resources");
        fs::copy(built / "scenes", Path() / "scenes");
        fs::copy(built / "templates", Path() / "templates");
        json build = ReadJson(Path() / "scenes/build.json");
        m_scenes = build["scenes"].get<std::vector<std::string>>();
        build["scenes"].push_back("Empty");
        WriteJson(Path() / "scenes/build.json", build);
        WriteJson(Path() / "scenes/Empty.json", json{{"nodes", json::array()}});
        for (const fs::directory_entry& entry : fs::directory_iterator(Path() / "templates")) {
            if (entry.path().extension() == ".json") {
                m_templates.push_back(entry.path().stem().string());
            }
        }
    }
    const fs::path& Path() const { return m_dir.Path(); }
    const std::vector<std::string>& Scenes() const { return m_scenes; }
    const std::vector<std::string>& Templates() const { return m_templates; }

private:
    testsupport::TempDir m_dir;
    std::vector<std::string> m_scenes;
    std::vector<std::string> m_templates;
};

struct Game {
    explicit Game(const Assets& assets) : runtime(assets.Path()) {
        app::RegisterGameComponents(runtime->GetRegistry());
    }
    testsupport::TestRuntime runtime;
};

// The child of a template's written node that has the name; null when no such child is written, as for the
// nodes a system template makes under the engine at run time (that template has its own cases).
const json* WrittenChild(const json& written, const std::string& name) {
    if (!written.contains("children")) {
        return nullptr;
    }
    for (const json& child : written.at("children")) {
        if (child.value("name", "") == name) {
            return &child;
        }
    }
    return nullptr;
}

// written: the template's own text of node, so that only what the template writes is collected; null in a
// scene.
void CollectRequirements(platform::Node& node, const std::string& file, std::vector<Requirement>& out,
                         const json* written = nullptr) {
    const auto components = node.GetComponents();
    for (std::size_t i = 1; i < components.size(); ++i) {
        for (const std::string& key : platform::RequiredFieldKeys(*components[i])) {
            out.push_back({file, node.GetPath(), std::string(components[i]->TypeName()), i - 1, key});
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        platform::Node& child = node.GetChild(i);
        if (written == nullptr) {
            CollectRequirements(child, file, out);
        } else if (const json* writtenChild = WrittenChild(*written, child.GetName())) {
            CollectRequirements(child, file, out, writtenChild);
        }
    }
}

// Every required reference the shipped scenes and templates fill in, read from the components they make.
std::vector<Requirement> ShippedRequirements(const Assets& assets) {
    std::vector<Requirement> out;
    for (const std::string& scene : assets.Scenes()) {
        Game game(assets);
        EXPECT_TRUE(game.runtime->LoadScene(scene).Ok()) << scene;
        platform::Node& root = game.runtime->GetActiveScene()->GetRoot();
        for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
            CollectRequirements(root.GetChild(i), "scenes/" + scene + ".json", out);
        }
    }
    for (const std::string& name : assets.Templates()) {
        Game game(assets);
        EXPECT_TRUE(game.runtime->LoadScene("Empty").Ok());
        const platform::Result<platform::Template> loaded = game.runtime->LoadTemplate(name);
        EXPECT_TRUE(loaded.Ok()) << name;
        if (loaded) {
            platform::Result<platform::Node*> made = game.runtime->Instantiate(loaded.Value(), nullptr);
            EXPECT_TRUE(made.Ok()) << name;
            const std::string file = "templates/" + name + ".json";
            const json written = ReadJson(assets.Path() / file);
            CollectRequirements(*made.Value(), file, out, &written);
        }
    }
    return out;
}

// The scene file's node at a path: names from the top, the first name a top-level node (a template's own
// node in a template). Null when the node is an instance of a template or lies inside one: the template's
// own cases take its references out.
json* NodeAt(json& file, bool isTemplate, const std::string& path, bool& inInstance) {
    std::vector<std::string> names;
    std::stringstream in(path);
    for (std::string name; std::getline(in, name, '/');) {
        names.push_back(name);
    }
    json* node = nullptr;
    json* level = isTemplate ? nullptr : &file["nodes"];
    for (const std::string& name : names) {
        if (level == nullptr) {
            node = file.value("name", "") == name ? &file : nullptr;
        } else {
            node = nullptr;
            for (json& child : *level) {
                if (child.value("name", "") == name) {
                    node = &child;
                    break;
                }
            }
        }
        if (node == nullptr || node->contains("instance")) {
            inInstance = node != nullptr;
            return nullptr;
        }
        level = node->contains("children") ? &(*node)["children"] : nullptr;
    }
    return node;
}

// Replaces the field at a key such as "m_pages[1].m_slots", or a list's first element, by what change
// makes of it. False when the file does not write the field.
bool Replace(json& component, const std::string& key, const std::function<json(const json&)>& change) {
    json* at = &component;
    std::stringstream in(key);
    for (std::string part; std::getline(in, part, '.');) {
        const std::size_t bracket = part.find('[');
        const std::string name = part.substr(0, bracket);
        if (!at->contains(name)) {
            return false;
        }
        at = &(*at)[name];
        if (bracket != std::string::npos) {
            at = &(*at)[std::stoul(part.substr(bracket + 1))];
        }
    }
    if (at->is_array()) {
        if (at->empty()) {
            return false;
        }
        at = &(*at)[0];
    }
    *at = change(*at);
    return true;
}

// The file with the requirement's field replaced; nullopt when the file leaves the field out.
std::optional<json> Broken(const json& original, const Requirement& r,
                           const std::function<json(const json&)>& change) {
    json broken = original;
    bool inInstance = false;
    json* node = NodeAt(broken, r.file.starts_with("templates/"), r.nodePath, inInstance);
    if (node == nullptr) {
        if (!inInstance) {
            ADD_FAILURE() << "no node " << r.nodePath << " in " << r.file;
        }
        return std::nullopt;
    }
    json& component = (*node)["components"][r.component];
    EXPECT_EQ(component.value("type", ""), r.type);
    return Replace(component, r.key, change) ? std::optional<json>(std::move(broken)) : std::nullopt;
}

json Emptied(const json&) {
    return nullptr;
}

// The same reference naming what does not exist: a node, template or resource "Nowhere".
json Dangling(const json& reference) {
    if (reference.is_string()) {
        const std::string text = reference.get<std::string>();
        return text.substr(0, text.find(':') + 1) + "Nowhere";
    }
    json dangling = reference;
    dangling[reference.contains("template") ? "template" : "node"] = "Nowhere";
    return dangling;
}

// One case for each required field of each component type in each file: the same field of many copies
// (the slots of a page, the swatches of a palette) is tried once.
std::vector<Requirement> OnePerField(const std::vector<Requirement>& all) {
    std::vector<Requirement> out;
    for (const Requirement& r : all) {
        if (std::none_of(out.begin(), out.end(), [&r](const Requirement& o) {
                return o.file == r.file && o.type == r.type && o.key == r.key;
            })) {
            out.push_back(r);
        }
    }
    return out;
}

// Each required reference a shipped scene or template fills in, taken out in turn: loading and playing
// every scene with the gap neither crashes nor logs anything but the one line that names the gap (once for
// each copy a template makes). A scene whose reference names no node is refused with one line naming the
// node and the field.
TEST(RequiredRefsRemoval, EachShippedRequiredReferenceLeftEmptyIsOneLineAndTheScenesPlay) {
    const Assets assets;
    const std::vector<Requirement> requirements = OnePerField(ShippedRequirements(assets));
    ASSERT_FALSE(requirements.empty());

    for (const Requirement& r : requirements) {
        SCOPED_TRACE(r.file + " " + r.nodePath + " " + r.type + "." + r.key);
        const fs::path file = assets.Path() / r.file;
        const json original = ReadJson(file);
        const bool isTemplate = r.file.starts_with("templates/");
        const std::string name = fs::path(r.file).stem().string();

        const std::optional<json> emptied = Broken(original, r, Emptied);
        if (!emptied) {
            continue; // left at its default by the file: there is nothing to take out
        }
        WriteJson(file, *emptied);
        {
            Game game(assets);
            ASSERT_TRUE(game.runtime->LoadScene(isTemplate ? "Empty" : name).Ok());
            if (isTemplate) {
                const platform::Result<platform::Template> loaded = game.runtime->LoadTemplate(name);
                ASSERT_TRUE(loaded.Ok());
                ASSERT_TRUE(game.runtime->Instantiate(loaded.Value(), nullptr).Ok());
            }
            game.runtime.Step(10);
            EXPECT_THAT(testsupport::ErrorLines(game.runtime->GetLog()),
                        testing::ElementsAre(r.type + " on '" + r.nodePath + "': missing '" + r.key + "'"));
        }
        for (const std::string& scene : isTemplate ? assets.Scenes() : std::vector<std::string>{}) {
            Game game(assets);
            ASSERT_TRUE(game.runtime->LoadScene(scene).Ok()) << scene;
            game.runtime.Step(10);
            EXPECT_THAT(testsupport::ErrorLines(game.runtime->GetLog()),
                        testing::Each(testing::AllOf(testing::StartsWith(r.type + " on '"),
                                                     testing::EndsWith("': missing '" + r.key + "'"))))
                << scene;
        }

        const std::optional<json> dangling = Broken(original, r, Dangling);
        WriteJson(file, *dangling);
        if (!isTemplate) {
            Game game(assets);
            const platform::Result<void> loaded = game.runtime->LoadScene(name);
            ASSERT_FALSE(loaded.Ok());
            EXPECT_THAT(testsupport::ErrorLines(game.runtime->GetLog()),
                        testing::ElementsAre(testing::AllOf(testing::HasSubstr("node \"" + r.nodePath + "\""),
                                                            testing::HasSubstr("key " + r.type + "." + r.key),
                                                            testing::HasSubstr("Nowhere"))));
        }
        WriteJson(file, original);
    }
}

} // namespace
