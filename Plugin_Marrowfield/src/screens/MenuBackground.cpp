/*
 * Switches the menu background by turning the image of one frame on or off and fading the other
 * the opposite way. The frames are looked up at each call, so the background sheet has to be
 * loaded before.
 */
#include "screens/MenuBackground.h"

#include "Wicker/ShapeManager.h"

namespace Mfd::MenuBackground {
namespace {

constexpr const char* kVeilImage = "menu_background_ingame.png";
constexpr float kFadeInSeconds = 0.5f;

struct Layers {
    Wicker::GUI::Frame* veil;
    Wicker::GUI::Frame* slideShow;
};

Layers findLayers() {
    const auto& shapes = Wicker::GUI::ShapeManager::getInstance();
    return {shapes.find<Wicker::GUI::Frame>("bg"),
            shapes.find<Wicker::GUI::Frame>("slideshowframe_background")};
}

} // namespace

void showVeil() {
    if (const auto [veil, slideShow] = findLayers(); veil && slideShow) {
        veil->setBackgroundImageName(kVeilImage, kVeilImage);
        veil->setBackgroundImageEnabled(true);
        // A duration of zero hides the slide show at once, whereas its return takes half a second.
        slideShow->animate("Alpha", 0.0f, 0);
    }
}

void showSlideShow() {
    if (const auto [veil, slideShow] = findLayers(); veil && slideShow) {
        veil->setBackgroundImageEnabled(false);
        slideShow->animate("Alpha", 1.0f, kFadeInSeconds);
    }
}

} // namespace Mfd::MenuBackground
