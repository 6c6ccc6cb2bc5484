// Times the GUI in an engine without a display. Google Benchmark's options apply: gui_bench --help

#include "bench/Summary.h"

#include "Loom/Application.h"
#include "Loom/TaskManager.h"

#include <cstdlib>

namespace {

/// Many short repetitions in random order, so that a busy spell of the machine spoils no case as a whole.
/// The command line overrides these.
constexpr const char* kDefaultArguments[] = {
    "--benchmark_repetitions=40",
    "--benchmark_min_time=0.02",
    "--benchmark_enable_random_interleaving=true",
};

Loom::ApplicationOptions getEngineOptions() {
    Loom::ApplicationOptions options;
    options.gameDirectory = BUILT_GAME_DIR;
    options.userDirectory = BENCH_USER_DIR;
    options.plugins = {"Plugin_WickerGUISystem"};
    options.settings["sound_output"] = "none";
    options.resourceFolders = {BENCH_MEDIA_DIR};
    options.displayMode = Loom::DisplayMode::Headless;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments{argv[0]};
    for (const char* argument : kDefaultArguments)
        arguments.push_back(const_cast<char*>(argument));
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    auto count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;

    Loom::Application application(getEngineOptions());
    application.start();
    Loom::TaskManager::getInstance().runFrame(); // brings up the game state that passes the input on

    Bench::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
}
