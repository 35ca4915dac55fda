#include "game/rewards/Commons.h"

#include <cmath>
#include <cstdint>
#include <limits>

std::string Commons::ChangeFloatToCoolDown(float temp) {
    // Out-of-range or not-a-number times would make the conversion undefined: they read as the limits.
    constexpr float Largest = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    std::int32_t t = 0;
    if (std::isnan(temp))
        t = 0;
    else if (temp >= Largest)
        t = std::numeric_limits<std::int32_t>::max();
    else if (temp <= -Largest)
        t = std::numeric_limits<std::int32_t>::min();
    else
        t = static_cast<std::int32_t>(temp);
    const std::int32_t m = t / 60;
    const std::int32_t s = t % 60;
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a chain of string sums.
    std::string text = "0";
    text += std::to_string(m);
    text += ':';
    if (s <= 9) text += '0';
    text += std::to_string(s);
    return text;
}
