#pragma once
// PNG encoding of 8-bit RGBA pixels, for screenshots, preview pictures and gallery photos. Fast rather than
// small: every row uses the Up filter and the deflate stream is compressed at level 1. Safe on any thread;
// each thread that encodes keeps its work buffers (about twice the picture's size) for the next picture.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// What the file keeps of each pixel: all four channels, or red, green and blue only (alpha dropped).
enum class PngChannels { Rgba, Rgb };

// rgba holds height rows of width pixels, row r starting at rgba + r * stride bytes (stride >= width * 4).
// The PNG file's bytes, or an empty vector (and an error log line) for a bad size or a null pointer.
std::vector<std::uint8_t> EncodePng(int width, int height, std::size_t stride, const std::uint8_t* rgba,
                                    PngChannels channels = PngChannels::Rgba);

} // namespace platform
