// The main() of a fuzz target in the tests: it feeds the target each input once, without libFuzzer.
//
//     fuzz_font                  the seeds and the corpus kept in the repo
//     fuzz_font crash-1234 dir   those files, and every file under the folder

#include "support/FuzzGame.h"
#include "support/Inputs.h"

#include <cstdint>
#include <exception>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto inputs = findInputs(arguments.empty() ? targetSeeds() : arguments);
    if (inputs.empty())
        throw std::runtime_error("there is no input");
    for (const auto& path : inputs) {
        std::cout << "Running " << path.string() << std::endl;
        const std::string bytes = readInput(path);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    FuzzGame::shutDown();
    std::cout << inputs.size() << " passed, 0 failed" << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << std::endl;
    return 1;
}
