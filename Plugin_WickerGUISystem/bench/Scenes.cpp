/*
 * Writes layouts as XML text and keeps the shapes made from them alive for as long as a Scene
 * exists. A layout has one top frame, whose children are either parents with fifty images each or
 * labels. The two methods that change a scene work on these direct children, and setTexts() casts
 * them to TextFrame unchecked, so it may be called just on a layout of labels.
 */
#include "bench/Scenes.h"

#include "Loom/XmlHelper.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/TextFrame.h"

#include <array>

namespace Bench {
namespace {

using Loom::UVector2;
using namespace Wicker::GUI;

constexpr unsigned kColumns = 10;
constexpr unsigned kRows = 5;
constexpr unsigned kImagesPerParent = kColumns * kRows;
constexpr unsigned kImageSize = 32;
constexpr unsigned kImagesInSet = 16;

constexpr unsigned kLabelColumns = 3;
constexpr unsigned kLabelWidth = 420;
constexpr unsigned kLabelHeight = 28;

// All three are forty characters long, so a change of text does not change the amount of it.
const std::array<std::string, 3> kTexts = {
    "Three letters lie hidden in the old yard",
    "A brass key hangs behind the ivy leaves.",
    "Find the spanner, the pliers and a fuse!",
};

UVector2 pixels(unsigned x, unsigned y) {
    return UVector2::pixels(static_cast<float>(x), static_cast<float>(y));
}

// The products wrap round to stay on the screen: parent 10 lies at (20, 610). The shift moves
// every parent by the same number of pixels until it wraps.
UVector2 getParentPosition(unsigned parent, unsigned shift = 0) {
    return pixels((97 * parent + shift) % 950, (61 * parent + shift) % 790);
}

std::string place(const UVector2& position, const UVector2& size) {
    return "Position='" + Loom::toString(position) + "' Rectangle='0,0 0,0 " + Loom::toString(size) + "'";
}

// Nothing is escaped, so names and property values must not contain an apostrophe.
std::string shape(const std::string& factory, const std::string& name, const std::string& properties,
                  const std::string& children = "") {
    return "<Shape name='" + name + "' factory='" + factory + "'><Properties " + properties + "/>" +
           (children.empty() ? "" : "<ChildList>\n" + children + "</ChildList>") + "</Shape>\n";
}

/// A layout has one top shape. This one draws nothing.
std::string fillScreen(const std::string& children) {
    return shape("Frame", "scene", place(UVector2::ZERO, UVector2::UNIT_SCALE), children);
}

std::string makeParent(unsigned parent) {
    std::string images;
    for (unsigned cell = 0; cell < kImagesPerParent; ++cell) {
        // The numbers run on from parent to parent, which keeps the names unique. Image 50, the
        // first of parent 1, shows tile2.
        const unsigned image = parent * kImagesPerParent + cell;
        const UVector2 position = pixels(cell % kColumns * kImageSize, cell / kColumns * kImageSize);
        images += shape("Frame", "image" + std::to_string(image),
                        place(position, pixels(kImageSize, kImageSize)) +
                            " ImageSetName='tiles' BackgroundImageName='tile" +
                            std::to_string(image % kImagesInSet) + "'");
    }
    return shape("Frame", "parent" + std::to_string(parent),
                 place(getParentPosition(parent), pixels(kColumns * kImageSize, kRows * kImageSize)), images);
}

} // namespace

std::string makeImageLayout(unsigned imageCount) {
    std::string parents;
    // Whole parents only: 120 images would give two parents with 100, and fewer than fifty give
    // none.
    for (unsigned parent = 0; parent < imageCount / kImagesPerParent; ++parent)
        parents += makeParent(parent);
    return fillScreen(parents);
}

std::string makeLabelLayout(unsigned labelCount) {
    std::string labels;
    for (unsigned label = 0; label < labelCount; ++label) {
        // Three columns are 1260 pixels wide, and a hundred labels fill 34 rows, 952 pixels high,
        // so all of them fit on a screen of 1280 x 960.
        const UVector2 position =
            pixels(label % kLabelColumns * kLabelWidth, label / kLabelColumns * kLabelHeight);
        labels += shape("TextFrame", "label" + std::to_string(label),
                        place(position, pixels(kLabelWidth, kLabelHeight)) +
                            " FontName='Univers-14' BackgroundEnabled='false'");
    }
    return fillScreen(labels);
}

Scene::Scene(const std::string& layout) {
    // The document owns the parsed elements and has to live until the description has been made
    // from them.
    TiXmlDocument document;
    const auto desc = ShapeDesc::createFromXml(Loom::XmlHelper::parseDocument(layout, "scene", document));
    mTop = ShapeManager::getInstance().create(*desc);
    // Working out the transforms here makes them part of loading, not of the first frame.
    mTop->updateTransformIfDirty();
}

Scene::~Scene() {
    ShapeManager::getInstance().destroyShape(*mTop);
}

void Scene::moveParents() {
    ++mChangeCount;
    // One more pixel right and down with each call, so no parent stays where it was.
    for (unsigned parent = 0; parent < mTop->getChildCount(); ++parent)
        mTop->getChildShape(parent)->setPosition(getParentPosition(parent, mChangeCount));
}

void Scene::setTexts() {
    ++mChangeCount;
    for (unsigned label = 0; label < mTop->getChildCount(); ++label)
        static_cast<TextFrame*>(mTop->getChildShape(label))
            ->setText(kTexts[(label + mChangeCount) % kTexts.size()]);
}

} // namespace Bench
