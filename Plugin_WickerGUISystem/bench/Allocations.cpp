#include "bench/Allocations.h"

namespace {

thread_local std::size_t gAllocationCount = 0;

} // namespace

std::size_t Bench::getAllocationCount() {
    return gAllocationCount;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has a heap of its own, and tells of each block.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

static const int gHooks = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { ++gAllocationCount; }, [](const volatile void*) {});

#else

// The program's own functions take the place of the C library's, and operator new comes here too.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    ++gAllocationCount;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++gAllocationCount;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    ++gAllocationCount;
    return __libc_realloc(block, size);
}

} // extern "C"

#endif
