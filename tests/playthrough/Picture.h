#pragma once

#include <filesystem>
#include <string>

struct Point {
    int x = 0;
    int y = 0;
};

struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// Pixels from a file or from the screen. ImageMagick reads and writes the files.
class Picture {
public:
    static Picture load(const std::filesystem::path& file);
    /// The whole screen, without the cursor.
    static Picture grabScreen();
    void save(const std::filesystem::path& file) const;

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    Picture crop(const Area& area) const;

    /// The share, 0 to 1, of the part's opaque pixels that are found here with its centre at the point.
    double match(const Picture& part, Point centre) const;
    /// How many pixels in the area have about that colour.
    int count(Colour colour, const Area& area) const;

private:
    static constexpr int kChannels = 4;

    Picture(int width, int height) : mWidth(width), mHeight(height) {}

    bool contains(int x, int y) const { return x >= 0 && x < mWidth && y >= 0 && y < mHeight; }
    int getChannel(int x, int y, int channel) const;
    bool isOpaque(int x, int y) const;
    Colour getColour(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    bool mHasAlpha = false;
    /// Blue, green, red and alpha, as the screen has them.
    std::string mPixels;
};
