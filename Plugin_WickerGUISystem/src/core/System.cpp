/*
 * Sets up the GUI's resources and holds what its shapes share: image sets, fonts, materials,
 * settings and the area. The constructor loads image sets and fonts and then makes the shape
 * manager; materials wait until they are first asked for. Changes to the settings, the area or the
 * default font mark the GUI dirty, so that the next frame is rebuilt instead of drawn from the
 * cached batches.
 */
#include "Wicker/System.h"

#include "Loom/Application.h"
#include "Loom/Logging.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"
#include "core/BatchRenderer.h"
#include "core/Font.h"

#include <OgreResourceGroupManager.h>

#include <cstdlib>
#include <string_view>

namespace Wicker::GUI {
namespace {

constexpr unsigned kInitialVertexCount = 32768;

/// Sorted, since OGRE lists them in no particular order.
Ogre::StringVector findResources(const std::string& pattern) {
    // Copied, so that the sort works on a list of our own.
    Ogre::StringVector names =
        *Ogre::ResourceGroupManager::getSingleton().findResourceNames(Ogre::RGN_DEFAULT, pattern);
    std::ranges::sort(names);
    return names;
}

template <class Material, class... Names>
Material* loadOnce(std::optional<Material>& material, const Names&... names) {
    // The optional holds the material in place, so later calls return the same address;
    // describePass tells the passes apart by it.
    if (!material)
        material.emplace(names...).load();
    return &*material;
}

} // namespace

System::System()
    : mArea(Loom::Application::getInstance().getWindowSize()),
      mRenderer(std::make_unique<BatchRenderer>(kInitialVertexCount)) {
    initImageSets();
    initFonts();
    initShapeManager();
    mDragNDropSupport = std::make_unique<DragNDropSupport>();
    // Unset, the variable changes nothing; set, only "1" turns the check on. The renderer must
    // exist by now, as the setter passes the choice on to it.
    if (const char* check = std::getenv("WICKER_CHECK_CACHED_FRAMES"))
        setCheckCachedFrames(std::string_view(check) == "1");
}

// Defaulted here, where the types held by unique_ptr are complete, as their destruction requires.
System::~System() = default;

void System::initImageSets() {
    mImageSetManager = std::make_unique<ImageSetManager>();
    for (const char* pattern : {"*.tai", "*.imageset"}) {
        for (const std::string& fileName : findResources(pattern)) {
            // As with a damaged layout, the game goes on without what the file held.
            try {
                // Only Loom's exceptions are survived; others leave the constructor.
                mImageSetManager->create(fileName);
            } catch (const Loom::Exception& error) {
                Loom::logError("Wicker::GUI::System::initImageSets", error.what());
            }
        }
    }

    if (ImageSet* skin = mImageSetManager->getByName("gui_default"))
        mImageSetManager->setDefaultImageSet(skin);
}

void System::initFonts() {
    for (const std::string& fileName : findResources("*.fnt")) {
        auto font = std::make_unique<Font>();
        font->load(fileName);
        // The vector owns the fonts through pointers, so mDefaultFont stays valid when the vector
        // grows.
        mFonts.push_back(std::move(font));
        // The first font in sorted order becomes the default, the same one on each run with the
        // same files.
        if (!mDefaultFont)
            mDefaultFont = mFonts.back().get();
    }
}

void System::initShapeManager() {
    mShapeManager = std::make_unique<ShapeManager>();
}

void System::setSettings(const Settings& settings) {
    if (settings == mSettings)
        return;
    mSettings = settings;
    _markGUIDirty();
}

void System::setArea(const Loom::Rect2D& area) {
    // Stored before the sheets are laid out, since _updateSheetTransform reads it back through
    // getArea.
    mArea = area;
    for (Sheet* sheet : {mShapeManager->getRootSheet(), mShapeManager->getBackgroundSheet()}) {
        if (!sheet)
            continue;
        sheet->_markTransformDirty();
        sheet->updateTransformIfDirty();
        sheet->_updateSheetTransform();
    }
    mShapeManager->updateBorderFrames();
    _markGUIDirty();
}

MaterialData* System::getDefaultMaterialData() {
    return loadOnce(mDefaultMaterialData, "gui_imageset.dds");
}

MaterialData* System::getBaseWhiteMaterialData() {
    return loadOnce(mBaseWhiteMaterialData, "white.dds");
}

MaterialPass* System::getMaterialPassTextNoOutline() {
    return loadOnce(mTextNoOutlinePass, "vp_gui_default", "fp_gui_text_no_outline");
}

MaterialPass* System::getMaterialPassTextOutlineOnly() {
    return loadOnce(mTextOutlineOnlyPass, "vp_gui_default", "fp_gui_text_outline");
}

MaterialPass* System::getMaterialPassTextShadow() {
    return loadOnce(mTextShadowPass, "vp_gui_text_shadow", "fp_gui_text_no_outline");
}

Font* System::getFontByName(const Loom::ObjectName& name) const {
    const auto found = std::ranges::find(mFonts, name, &Font::getName);
    return found != mFonts.end() ? found->get() : nullptr;
}

void System::setDefaultFontName(const Loom::ObjectName& name) {
    Font* font = getFontByName(name);
    // An unknown name leaves the present default in force.
    if (!font || font == mDefaultFont)
        return;
    mDefaultFont = font;
    _markGUIDirty();
}

} // namespace Wicker::GUI
