// Peak memory of the real game, headless, opening every one of the 24 pictures in turn
// (all_pictures.script) against opening only the first (one_picture.script) in the same run: the largest
// resident size of each process as the kernel counts it, which is what `/usr/bin/time -v` reports.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game's peak resident size in MB after playing the script on a fresh data folder, or nothing when
// it could not run or did not end well.
std::optional<double> PeakMegabytes(const std::string& script) {
    const fs::path folder =
        fs::temp_directory_path() / ("mirabeck-memory-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::vector<std::string> arguments = {MIRABECK_GAME,
                                          "--headless",
                                          "--mute",
                                          "--seed=1",
                                          "--script=" + std::string(MIRABECK_MEMORY_SCRIPTS) + "/" + script,
                                          "--data-dir=" + (folder / "data").string(),
                                          "--pictures-dir=" + (folder / "pictures").string(),
                                          "--screenshot-dir=" + (folder / "shots").string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    std::optional<double> peak;
    if (spawned == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
        }
    }
    fs::remove_all(folder);
    return peak;
}

void BM_PeakMemoryOpeningPictures(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<double> one = PeakMegabytes("one_picture.script");
        const std::optional<double> all = PeakMegabytes("all_pictures.script");
        if (!one || !all) {
            state.SkipWithError("the game did not play a script to its end");
            return;
        }
        state.counters["one_picture_MB"] = *one;
        state.counters["all_24_MB"] = *all;
        state.counters["all_over_one"] = *all / *one;
    }
}
BENCHMARK(BM_PeakMemoryOpeningPictures)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
