#pragma once

#include "Wicker/Shape.h"

#include <string>

/// What the benchmark shows, on a screen of 1280 x 960. BENCH_MEDIA_DIR has to be a resource folder.
namespace Bench {

/// A layout of parent frames of 320 x 160, strewn over the screen, that each hold 10 x 5 images of one set.
std::string makeImageLayout(unsigned imageCount);
/// A layout of text frames, each as wide as one line of 40 glyphs needs.
std::string makeLabelLayout(unsigned labelCount);

/// The shapes of one of those layouts, on the root sheet for as long as this object lives.
class Scene {
public:
    explicit Scene(const std::string& layout);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Each call takes every parent frame to another place.
    void moveParents();
    /// Each call gives every label another text of 40 glyphs.
    void setTexts();

private:
    Wicker::GUI::Shape* mTop;
    unsigned mChangeCount = 0;
};

} // namespace Bench
