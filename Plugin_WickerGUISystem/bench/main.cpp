// Measures the GUI in an engine without a display.
//
//     gui_bench [Google Benchmark's options]   times every case: gui_bench --help
//     gui_bench --count CASE N                 runs CASE N times after its set-up and one untimed run,
//                                              silently, for an instruction counter (tools/gui-speed)
//     gui_bench --video-memory ...             either, as with a display: the vertex buffer lies in video
//                                              memory, which takes vertices only through a lock or a copy

#include "bench/Cases.h"
#include "bench/Summary.h"

#include "Loom/Application.h"
#include "Loom/TaskManager.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

/// Many short repetitions in random order, so that a busy spell of the machine spoils no case as a whole.
/// The command line overrides these.
constexpr const char* kDefaultArguments[] = {
    "--benchmark_repetitions=40",
    "--benchmark_min_time=0.02",
    "--benchmark_enable_random_interleaving=true",
};

constexpr int kUsageError = 2;

Loom::ApplicationOptions getEngineOptions(bool videoMemory) {
    Loom::ApplicationOptions options;
    options.gameDirectory = BUILT_GAME_DIR;
    // A user folder serves one run at a time: runs side by side each name their own.
    const char* userDirectory = std::getenv("GUI_BENCH_USER_DIR");
    options.userDirectory = userDirectory ? userDirectory : BENCH_USER_DIR;
    options.plugins = {"Plugin_WickerGUISystem"};
    options.settings["sound_output"] = "none";
    options.resourceFolders = {BENCH_MEDIA_DIR};
    options.displayMode = Loom::DisplayMode::Headless;
    options.headlessVideoMemory = videoMemory;
    return options;
}

/// Up to the point where a case can be set up.
std::unique_ptr<Loom::Application> startEngine(bool videoMemory) {
    auto application = std::make_unique<Loom::Application>(getEngineOptions(videoMemory));
    application->start();
    Loom::TaskManager::getInstance().runFrame(); // brings up the game state that passes the input on
    return application;
}

int failUsage(const std::string& message) {
    std::cerr << "gui_bench: " << message << '\n';
    return kUsageError;
}

int count(std::string_view caseName, std::string_view countText, bool videoMemory) {
    const auto names = Bench::getCaseNames();
    if (std::ranges::find(names, caseName) == names.end()) {
        std::string known;
        for (const std::string& name : names)
            known += (known.empty() ? "" : ", ") + name;
        return failUsage("no case named '" + std::string(caseName) + "'; the cases are " + known);
    }
    unsigned runCount = 0;
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), runCount);
    if (error != std::errc() || end != countText.data() + countText.size())
        return failUsage("the count '" + std::string(countText) + "' is no number");

    const auto application = startEngine(videoMemory);
    const std::unique_ptr<Bench::Workload> workload = Bench::makeWorkload(caseName);
    for (unsigned run = 0; run <= runCount; ++run) {
        workload->run();
        Bench::tidyUncounted(*workload);
    }
    return EXIT_SUCCESS;
}

int timeAll(int argc, char** argv, bool videoMemory) {
    std::vector<char*> arguments{argv[0]};
    for (const char* argument : kDefaultArguments)
        arguments.push_back(const_cast<char*>(argument));
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    auto argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return EXIT_FAILURE;

    const auto application = startEngine(videoMemory);
    Bench::registerBenchmarks();
    Bench::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    const bool videoMemory = argc > 1 && std::string_view(argv[1]) == "--video-memory";
    if (videoMemory) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    if (argc > 1 && std::string_view(argv[1]) == "--count") {
        if (argc != 4)
            return failUsage("usage: gui_bench [--video-memory] --count CASE N");
        return count(argv[2], argv[3], videoMemory);
    }
    return timeAll(argc, argv, videoMemory);
}
