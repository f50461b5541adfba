#pragma once
// A failed invariant in a fuzz target: say which, with the texts involved,
// and abort so that libFuzzer keeps the input as a crash.

#include <QString>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* what, const QString& detail, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant failed: %s\n  %s\n", file, line, what, detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzFailure(#condition, (detail), __FILE__, __LINE__);                                                     \
    } while (false)
