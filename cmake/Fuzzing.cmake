# Fuzz targets. Each reads outside input through a LLVMFuzzerTestOneInput. The tests replay their corpora;
# with MARROWFIELD_FUZZ they are built for libFuzzer instead (tools/fuzz runs them).
#
# GCC can only call hooks at each basic block and comparison (-fsanitize-coverage=trace-pc,trace-cmp).
# FuzzCoverage is a library of its own, free of those hooks, that turns the calls into libFuzzer's extra
# counters and holds libFuzzer itself. Every library of ours links it, so that each still links with
# nothing undefined.
option(MARROWFIELD_FUZZ "Build the fuzz targets for libFuzzer, and our libraries with coverage" OFF)

if(MARROWFIELD_FUZZ)
    file(GLOB libfuzzers /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer_no_main-x86_64.a)
    list(POP_BACK libfuzzers libfuzzer)
    if(NOT libfuzzer)
        message(FATAL_ERROR "There is no libclang_rt.fuzzer_no_main: tools/install-packages brings it")
    endif()
    # libFuzzer's own trace-pc hook only says that it is not supported.
    set(own_libfuzzer "${PROJECT_BINARY_DIR}/libfuzzer_no_main.a")
    add_custom_command(OUTPUT "${own_libfuzzer}"
                       COMMAND objcopy --localize-symbol=__sanitizer_cov_trace_pc "${libfuzzer}" "${own_libfuzzer}"
                       DEPENDS "${libfuzzer}" VERBATIM)
    add_custom_target(own_libfuzzer DEPENDS "${own_libfuzzer}")

    add_library(FuzzCoverage SHARED "${PROJECT_SOURCE_DIR}/tests/fuzz/support/Coverage.cpp")
    add_dependencies(FuzzCoverage own_libfuzzer)
    target_compile_options(FuzzCoverage PRIVATE -O2)
    target_link_options(FuzzCoverage PRIVATE LINKER:--whole-archive "${own_libfuzzer}" LINKER:--no-whole-archive)
    set_target_properties(FuzzCoverage PROPERTIES LINK_DEPENDS "${own_libfuzzer}")
endif()
