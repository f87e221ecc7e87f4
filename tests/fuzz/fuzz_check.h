#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: when it does not, libFuzzer keeps the input as a
// finding and the run fails.
[[noreturn]] inline void fuzzPropertyFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : fuzzPropertyFailed(#condition, __FILE__, __LINE__))
