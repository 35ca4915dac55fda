#pragma once
// Shared by the fuzz targets: the readers log every fault they meet, which at thousands of inputs a second
// would only slow the fuzzer down.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetStderrEnabled(false);
    return 0;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A reader must never fail on its own output; a fault here is a bug, and abort makes the fuzzer keep it.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) __builtin_trap();                                                                  \
    } while (0)
