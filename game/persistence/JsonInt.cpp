/*
 * Narrows a JSON number to 32 bits by testing its stored kind, unsigned first, and refusing
 * whatever would change value.
 */
#include "game/persistence/JsonInt.h"

#include <cmath>
#include <limits>

namespace Vestiary {

std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value) {
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGH = std::numeric_limits<std::int32_t>::max();
    // nlohmann also reports unsigned numbers as integers, so this test comes first: read as int64,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(HIGH)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < LOW || number > HIGH) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // The range is tested before the cast, which is undefined for a double outside it; NaN
        // fails every comparison. 3.0 gives 3, 3.5 gives nullopt.
        if (number >= static_cast<double>(LOW) && number <= static_cast<double>(HIGH) &&
            std::trunc(number) == number)
            return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

} // namespace Vestiary
