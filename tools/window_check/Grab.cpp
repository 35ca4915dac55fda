/*
 * Copies the whole X root window into a Picture of RGBA bytes. GrabScreen opens its own display
 * connection, fetches the image in one request and passes each pixel through Channel once per
 * colour mask.
 */
#include "tools/window_check/Grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace window_check {

namespace {

// One channel of an X pixel by its mask, scaled to 0..255 whatever the mask's width.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // A zero mask would leave nothing to divide by below.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    // With mask 0xF800, shift is 11 and top is 31, so a field of 31 gives 255 and 16 gives 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

std::optional<Picture> GrabScreen(std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error = "cannot open the X display (is DISPLAY set?)";
        return std::nullopt;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        error = "cannot read the X screen";
        XCloseDisplay(display);
        return std::nullopt;
    }
    Picture picture;
    picture.width = image->width;
    picture.height = image->height;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    std::uint8_t* out = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            *out++ = Channel(pixel, image->red_mask);
            *out++ = Channel(pixel, image->green_mask);
            *out++ = Channel(pixel, image->blue_mask);
            *out++ = 255;
        }
    // The pixels are already copied into picture, so the image and the connection can go.
    XDestroyImage(image);
    XCloseDisplay(display);
    return picture;
}

} // namespace window_check
