#include "game/core/Commons.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

std::string Commons::ChangeFloatToCoolDown(float temp) {
    // Out-of-range or not-a-number times would make the conversion undefined: they read as the limits.
    constexpr float LARGEST = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    std::int32_t t = 0;
    if (std::isnan(temp))
        t = 0;
    else if (temp >= LARGEST)
        t = std::numeric_limits<std::int32_t>::max();
    else if (temp <= -LARGEST)
        t = std::numeric_limits<std::int32_t>::min();
    else
        t = static_cast<std::int32_t>(temp);
    const std::int32_t m = t / 60;
    const std::int32_t s = t % 60;
    // Formatted into a buffer: GCC 12 at -O3 takes chained std::string concatenation for an
    // overlapping copy (-Wrestrict) and fails the optimised build.
    char text[32];
    std::snprintf(text, sizeof text, "0%d:%s%d", static_cast<int>(m), s <= 9 ? "0" : "", static_cast<int>(s));
    return text;
}
