/*
 * Draws the text of a frame after the frame's own background. writeText reserves quads for the
 * embedded images and for as many glyphs as the text could need, lets the font fill them in and
 * gives back the rest. getTextLayout and getTextPaint turn the frame's settings into the font's
 * input, and getSheetScaleFactor lets auto-scaled text follow its sheet. Quads are addressed by
 * their place at the end of the queue, so the order of the calls matters.
 */
#include "Wicker/TextFrame.h"

#include "Loom/Logging.h"
#include "Wicker/ImageSet.h"
#include "Wicker/Sheet.h"
#include "Wicker/System.h"
#include "core/Font.h"

#include <algorithm>
#include <utility>

namespace Wicker::GUI {
namespace {

// For MultiPass and Shadow this is only the outline or shadow; writeText adds the glyphs
// themselves in a second pass.
MaterialPass* getFirstPass(System& system, eOutlineMode mode) {
    switch (mode) {
    case eOutlineMode::SinglePass:
        return system.getDefaultMaterialPass();
    case eOutlineMode::MultiPass:
        return system.getMaterialPassTextOutlineOnly();
    case eOutlineMode::Shadow:
        return system.getMaterialPassTextShadow();
    default:
        return system.getMaterialPassTextNoOutline();
    }
}

} // namespace

void TextFrame::queueForRendering(float timeStep, unsigned visibilityMask) {
    Frame::queueForRendering(timeStep, visibilityMask);
    writeText();
}

void TextFrame::writeText() {
    if (!mTextEnabled || mText.empty())
        return;
    Font* font = getFont();
    if (!font) {
        // The flag limits the log to one entry for each frame object, although this runs on each
        // draw.
        if (!std::exchange(mMissingFontReported, true))
            Loom::logError("Wicker::GUI::TextFrame::writeText",
                           "No font to draw '" + getNameAsString() + "' with");
        return;
    }

    // The images' quads come first, in batches of their own; the font fills them in as it meets them.
    System& system = System::getInstance();
    const Ogre::FilterOptions minFilter = system.getSettings().textFrameMinFilter;
    for (const EmbeddedImageInfo& info : mMarkup.images) {
        MaterialData* material =
            info.image ? info.image->owner->getDeclaredMaterialData() : system.getBaseWhiteMaterialData();
        system.addQuads({material, system.getDefaultMaterialPass(), Ogre::TAM_CLAMP, minFilter});
    }

    BatchState state = getBatchState(font->getMaterialData(), minFilter);
    state.materialPass = getFirstPass(system, mOutlineMode);
    // One quad per byte is the upper limit: 10 bytes with 8 glyphs drawn give back 2 quads.
    const auto maxGlyphs = static_cast<unsigned>(mText.size());
    Vertex* glyphQuads = system.addQuads(state, maxGlyphs);
    // The image quads lie directly before the glyph quads, so nothing else may add quads between
    // the loop above and this line.
    Vertex* imageQuads = glyphQuads - mMarkup.images.size() * kVerticesPerQuad;

    const unsigned glyphCount = font->renderText(getTextLayout(), getTextPaint(), glyphQuads, imageQuads);
    system.removeLastQuads(maxGlyphs - glyphCount);

    // The surplus must be gone by now, so that the last glyphCount quads are exactly the glyphs to
    // repeat.
    if (mOutlineMode == eOutlineMode::MultiPass || mOutlineMode == eOutlineMode::Shadow) {
        state.materialPass = system.getMaterialPassTextNoOutline();
        system.repeatLastQuads(state, glyphCount);
    }
    if (std::ranges::any_of(mEffects, &TextEffect::isAnimated))
        markGUIDirty(); // the next frame moves the glyphs on
}

TextLayout TextFrame::getTextLayout() {
    const Loom::URect& rectangle = getRectangle();
    // Padding comes off both sides: a box of 100 by 40 with a padding of 5 leaves 90 by 30.
    return {.text = mText,
            .images = mMarkup.images,
            .boxSize = rectangle.size.asAbsolute(rectangle.referenceSize) - 2 * static_cast<float>(mPadding),
            .horzAlignment = mHorzAlignment,
            .vertAlignment = mVertAlignment,
            .scale = mAutoScaled ? mFontScale * getSheetScaleFactor() : mFontScale,
            .lineSpacing = mLineSpacing,
            .charSpacing = mCharSpacing};
}

TextPaint TextFrame::getTextPaint() const {
    const Loom::URect& rectangle = getRectangle();
    const Ogre::Vector2 topLeft(static_cast<float>(rectangle.absLeft()),
                                static_cast<float>(rectangle.absTop()));
    Ogre::ColourValue colour = mTextColor;
    // Works on a copy, so repeated draws do not wear down mTextColor.
    colour.a *= getDerivedAlpha();
    return {topLeft + static_cast<float>(mPadding), _getTransform(), packColour(colour), mEffects};
}

float TextFrame::getSheetScaleFactor() {
    const Sheet* sheet = getSheet();
    if (!sheet || sheet->getScaleMode() != Sheet::eScaleMode::ScaleToFit)
        return 1;

    const Ogre::Vector2& native = sheet->getNativeResolution();
    if (native.x <= 0 || native.y <= 0)
        return 1;
    const Ogre::Vector2 factors = System::getInstance().getArea().asVector2() / native;
    // The axis on which the sheet is relatively larger gives the factor. An area of 1600 by 900
    // and a native size of 800 by 600 give factors of 2 and 1.5; a sheet that fills the height
    // takes 1.5.
    const bool fillsWidth = sheet->getSize().y.scale < sheet->getSize().x.scale;
    return fillsWidth ? factors.x : factors.y;
}

} // namespace Wicker::GUI
