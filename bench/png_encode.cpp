// Encoding one 720 x 1280 frame, the capture and photo size: kept whole (the preview pictures) or without
// its alpha (the gallery photo). The baseline is libpng at its default level 6 on the same RGBA frame in the
// same run: compare the times and the png_bytes.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/storage/PngWriter.h"

namespace {

// Flat areas, gradients and a little noise, roughly like a dressed doll on a background.
std::vector<std::uint8_t> Frame(int width, int height) {
    // Widening width first makes the whole product std::size_t: 720 x 1280 x 4 is 3,686,400 bytes.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    // The fixed seed gives each benchmark identical pixels, so times and png_bytes can be
    // compared.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
            // Unsigned overflow wraps, which the generator relies on. It steps for pixels outside
            // the doll too.
            noise = noise * 1664525 + 1013904223;
            // An ellipse centred on (360, 640), fixed for a 720 x 1280 frame. On the centre row dx
            // = 282 gives 19881 and is inside, 283 gives 20022 and is outside; down the centre
            // column the limit is 565.
            const bool doll = (x - 360) * (x - 360) / 4 + (y - 640) * (y - 640) / 16 < 20000;
            // The top three bits add 0 to 7, so red stays within 230 to 237. Outside, y / 6
            // reaches 213 at row 1279, so nothing wraps.
            p[0] = doll ? std::uint8_t(230 + (noise >> 29)) : std::uint8_t(y / 6);
            p[1] = doll ? std::uint8_t(180) : std::uint8_t(120 + x / 12);
            p[2] = doll ? std::uint8_t(170 + (x & 7)) : std::uint8_t(200);
            p[3] = 255;
        }
    return pixels;
}

void EncodeFrame(benchmark::State& state, platform::PngChannels channels) {
    // Built before the loop, so only encoding is timed.
    const std::vector<std::uint8_t> pixels = Frame(720, 1280);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The stride stays at four bytes a pixel even for Rgb, as the input is RGBA either way.
        std::vector<std::uint8_t> png = platform::EncodePng(720, 1280, 720 * 4, pixels.data(), channels);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = double(bytes);
    // Counts raw input bytes, not PNG bytes, so the rates share one scale.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(pixels.size()));
}

void BM_EncodePng720x1280(benchmark::State& state) {
    EncodeFrame(state, platform::PngChannels::Rgba);
}
BENCHMARK(BM_EncodePng720x1280)->Unit(benchmark::kMillisecond);

void BM_EncodePngRgb720x1280(benchmark::State& state) {
    EncodeFrame(state, platform::PngChannels::Rgb);
}
BENCHMARK(BM_EncodePngRgb720x1280)->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> LibpngLevel6(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info short-circuits before png_jmpbuf touches a null png. Later libpng errors jump
    // back here, and the partial output is dropped for an empty vector.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Needs the IHDR set above, and must come before the first row.
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + static_cast<std::size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void BM_LibpngLevel6(benchmark::State& state) {
    const std::vector<std::uint8_t> pixels = Frame(720, 1280);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> png = LibpngLevel6(720, 1280, pixels.data());
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    // An empty result means failure, which would otherwise pass for a very fast encode.
    if (bytes == 0) state.SkipWithError("libpng failed");
    state.counters["png_bytes"] = double(bytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(pixels.size()));
}
BENCHMARK(BM_LibpngLevel6)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
