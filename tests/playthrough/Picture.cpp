/*
 * Holds images as raw rows of four bytes to a pixel, whether they come from a file through
 * ImageMagick or from the X server, so that both can be compared byte for byte. Comparison samples
 * one picture at a place on another, while counting looks at every pixel of an area. Only pictures
 * from files have a meaningful alpha channel, and crops inherit that property.
 */
#include "Picture.h"

#include "Shell.h"

#include <X11/Xutil.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kAlpha = 3;
constexpr int kOpaque = 255;

bool areAlike(Colour a, Colour b, int tolerance) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

} // namespace

Picture Picture::load(const std::filesystem::path& file) {
    Picture picture(0, 0);
    picture.mHasAlpha = true;
    std::istringstream(Shell::run("identify -format '%w %h' " + Shell::quote(file))) >> picture.mWidth >>
        picture.mHeight;
    // The same byte order as a grabbed screen, so getColour() serves both.
    picture.mPixels = Shell::run("convert " + Shell::quote(file) + " -depth 8 bgra:-");
    return picture;
}

Picture Picture::grabScreen() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("There is no display");
    Screen* screen = XDefaultScreenOfDisplay(display.get());
    Picture picture(screen->width, screen->height);
    const std::unique_ptr<XImage, void (*)(XImage*)> image(
        XGetImage(display.get(), screen->root, 0, 0, screen->width, screen->height, AllPlanes, ZPixmap),
        [](XImage* grabbed) { XDestroyImage(grabbed); });
    // Rows without padding are what the index in getChannel() relies on.
    if (!image || image->bytes_per_line != screen->width * kChannels)
        throw std::runtime_error("The screen cannot be read with four bytes to a pixel");

    picture.mPixels.assign(image->data, image->bytes_per_line * image->height);
    return picture;
}

void Picture::save(const std::filesystem::path& file) const {
    const std::filesystem::path raw = file.string() + ".bgra";
    // The temporary stream is closed at the end of this statement, so convert finds the whole
    // file.
    std::ofstream(raw, std::ios::binary) << mPixels;
    Shell::run("convert -depth 8 -size " + std::to_string(mWidth) + "x" + std::to_string(mHeight) + " " +
               Shell::quote(raw) + " -alpha off -quality 10 " + Shell::quote(file));
    std::filesystem::remove(raw);
}

// The area must lie inside the picture. One that is too wide would take pixels from the next row.
Picture Picture::crop(const Area& area) const {
    Picture part(area.width, area.height);
    part.mHasAlpha = mHasAlpha;
    for (int y = area.top; y < area.top + area.height; ++y)
        part.mPixels.append(mPixels, (y * mWidth + area.left) * kChannels, area.width * kChannels);
    return part;
}

int Picture::getChannel(int x, int y, int channel) const {
    // A plain char may be signed, and 200 would then read as -56.
    return static_cast<unsigned char>(mPixels[(y * mWidth + x) * kChannels + channel]);
}

bool Picture::isOpaque(int x, int y) const {
    return !mHasAlpha || getChannel(x, y, kAlpha) == kOpaque;
}

Colour Picture::getColour(int x, int y) const {
    return {getChannel(x, y, 2), getChannel(x, y, 1), getChannel(x, y, 0)};
}

double Picture::match(const Picture& part, Point centre) const {
    constexpr int kTolerance = 4;
    constexpr int kSamplesAcross = 100;

    const Point corner{centre.x - part.mWidth / 2, centre.y - part.mHeight / 2};
    // A part 1280 wide is sampled at every 13th pixel both ways, one narrower than 100 at every
    // pixel.
    const int step = 1 + part.mWidth / kSamplesAcross;
    int opaque = 0;
    int found = 0;
    for (int y = 0; y < part.mHeight; y += step) {
        for (int x = 0; x < part.mWidth; x += step) {
            // Transparent pixels and those beyond the edge count neither for nor against the
            // match.
            if (!part.isOpaque(x, y) || !contains(corner.x + x, corner.y + y))
                continue;
            ++opaque;
            found += areAlike(part.getColour(x, y), getColour(corner.x + x, corner.y + y), kTolerance);
        }
    }
    if (opaque == 0)
        throw std::logic_error("The picture to look for has no opaque pixel on the screen");
    return static_cast<double>(found) / opaque;
}

// The area must lie inside the picture, as getColour() checks no bounds.
int Picture::count(Colour colour, const Area& area) const {
    constexpr int kTolerance = 24;

    int found = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x)
            found += areAlike(getColour(x, y), colour, kTolerance);
    }
    return found;
}
