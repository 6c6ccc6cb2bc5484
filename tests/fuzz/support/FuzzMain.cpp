// The main() of a fuzz target for libFuzzer, whose options it takes. Before the fuzzing starts it copies
// the target's seeds into the first corpus folder, which is written to, so that a new corpus starts from
// the sample's files.
//
//     fuzz_font -max_total_time=600 /abs/corpus/font

#include "support/Inputs.h"

#include <cstdint>
#include <fstream>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

namespace fs = std::filesystem;

namespace {

void copySeeds(const fs::path& corpus) {
    fs::create_directories(corpus);
    unsigned number = 0;
    for (const fs::path& seed : findInputs(targetSeeds())) {
        const fs::path copy = corpus / ("seed-" + std::to_string(++number) + "-" + seed.filename().string());
        if (!fs::exists(copy))
            fs::copy_file(seed, copy);
    }
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            if (!fs::is_regular_file(argv[i]))
                copySeeds(argv[i]);
            break;
        }
    }
    return LLVMFuzzerRunDriver(&argc, &argv, LLVMFuzzerTestOneInput);
}
