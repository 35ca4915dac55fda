/*
 * Works out from the raw bytes how many pixels a picture asks for, without decoding it.
 * RefusalBeforeDecoding picks the PNG or SVG reader, scales the size it gives and holds it against
 * the limits. The SVG path cuts out the root tag, finds values with Attribute and reads them with
 * Length, or with Number for the view box. Sizes stay doubles, so that a huge declared value can
 * be compared instead of overflowing an integer.
 */
#include "engine/render/PictureHeader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::Pictures {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// The caller must have checked that four bytes exist from at. The cast keeps bytes above 0x7f from
// being sign-extended; 00 00 01 2C gives 256 + 44 = 300.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The text of attribute name inside one element's text ("<svg ... >"), or nullopt.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    // A hit inside a longer name only moves the search on: in stroke-width="2" the match for width
    // follows a '-', not white space, and is skipped.
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // A whole attribute name: preceded by white space, followed by optional spaces and '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < element.size() && std::isspace(static_cast<unsigned char>(element[i])))
            ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && std::isspace(static_cast<unsigned char>(element[i])))
            ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) return std::nullopt;
        // Closes on the same kind of quote that opened the value, so the other kind may stand
        // inside it.
        const std::size_t end = element.find(element[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Commas are skipped like white space because a view box may be written "0,0,200,100".
std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
        text.remove_prefix(1);
    return text;
}

// A leading number; text is advanced past it.
std::optional<double> Number(std::string_view& text) {
    text = TrimLeft(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// A length in pixels at 96 per inch, as the rasteriser reads it; nullopt for a relative one (%, em, ex).
std::optional<double> Length(std::string_view text) {
    std::optional<double> value = Number(text);
    if (!value) return std::nullopt;
    text = TrimLeft(text);
    const struct {
        std::string_view unit;
        double pixels;
    } units[] = {{"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                 {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& unit : units)
        if (text == unit.unit) return *value * unit.pixels;
    return std::nullopt;
}

std::string Pixels(double count) {
    // Converting a double beyond the range of long long is undefined, and a length times its unit
    // can even reach infinity, so large counts get words instead of digits.
    return count < 1e12 ? std::to_string(static_cast<long long>(count)) : "an endless number of";
}

} // namespace

std::optional<DeclaredSize> DeclaredPngSize(std::string_view bytes) {
    // Signature, then the first chunk: its length, "IHDR", width and height as 32-bit big-endian numbers.
    if (bytes.size() < 24 || bytes.substr(0, 8) != PNG_SIGNATURE || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // The 24 bytes checked above are the signature (8), chunk length (4), chunk name (4), then the
    // width at 16 and the height at 20.
    return DeclaredSize{double(BigEndian(bytes, 16)), double(BigEndian(bytes, 20))};
}

std::optional<DeclaredSize> DeclaredSvgSize(std::string_view bytes) {
    const std::size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = bytes.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view element = bytes.substr(start, end - start);
    std::optional<double> width, height;
    if (auto text = Attribute(element, "width")) width = Length(*text);
    if (auto text = Attribute(element, "height")) height = Length(*text);
    if (!width || !height) {
        // Without an absolute size the rasteriser takes the view box's.
        std::optional<std::string_view> box = Attribute(element, "viewBox");
        if (!box) return std::nullopt;
        std::string_view rest = *box;
        // Number advances rest, so the order of these declarators matters: "0 0 200 100" leaves w
        // 200 and h 100.
        auto x = Number(rest), y = Number(rest), w = Number(rest), h = Number(rest);
        if (!x || !y || !w || !h) return std::nullopt;
        // Each side falls back on its own: width="50" with height="100%" and that box gives 50 x
        // 100.
        if (!width) width = *w;
        if (!height) height = *h;
    }
    return DeclaredSize{*width, *height};
}

std::string RefusalBeforeDecoding(std::string_view bytes, bool svg, double scale) {
    if (bytes.empty()) return "the file is empty";
    const std::optional<DeclaredSize> size = svg ? DeclaredSvgSize(bytes) : DeclaredPngSize(bytes);
    if (!size) return svg ? "no SVG with a width and height" : "not a PNG";
    // Rounds up after scaling, so a part of a pixel counts as a whole one: 10.2 at scale 1.5 is
    // 15.3, taken as 16.
    const double width = std::ceil(size->width * scale), height = std::ceil(size->height * scale);
    // Written as a negated test so that NaN, for which every comparison is false, is refused too.
    if (!(width >= 1 && height >= 1)) return "it declares no pixels";
    // Both limits are needed: 8192 x 8192 passes on each side but has twice the pixels allowed,
    // while 8192 x 4096 just fits.
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE || width * height > double(MAX_PICTURE_PIXELS))
        return "it declares " + Pixels(width) + " x " + Pixels(height) +
               " pixels, more than a picture may have";
    return {};
}

} // namespace engine::Pictures
