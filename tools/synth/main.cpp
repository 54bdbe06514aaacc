// Writes every sound of the game: <out>/sfx/<name>.wav and <out>/bgm/<name>.wav.
#include "effects.hpp"
#include "music.hpp"

#include <filesystem>
#include <iostream>

namespace {

// Stops at the first clip that fails, leaving the files written before it in place. The error_code
// overload keeps a failure to create the folder from throwing; it then shows up as the failed
// write below.
bool WriteAll(const std::filesystem::path& folder, const std::vector<synth::Clip>& clips) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const synth::Clip& clip : clips) {
        const auto path = folder / (clip.name + ".wav");
        if (!synth::WriteWav(path.string(), clip.samples)) {
            std::cerr << "mirabeck_synth: cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mirabeck_synth <audio folder>\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // The && also skips rendering the music when an effect could not be written.
    const bool ok = WriteAll(out / "sfx", synth::MakeEffects()) && WriteAll(out / "bgm", synth::MakeMusic());
    return ok ? 0 : 1;
}
