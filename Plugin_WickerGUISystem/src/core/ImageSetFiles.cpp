// The three ways to fill an image set.

#include "Wicker/ImageSet.h"

#include "Loom/Math.h"
#include "Loom/ResourceLoader.h"
#include "Loom/StringUtil.h"
#include "Loom/XmlHelper.h"
#include "Wicker/GUIRenderOperationData.h"

#include <OgreException.h>
#include <OgreTexture.h>

#include <sstream>

namespace Wicker::GUI {
namespace {

namespace StringUtil = Loom::StringUtil;
namespace Xml = Loom::XmlHelper;

// Gives an image its place only; the caller adds the width and height, and addImage works out the
// right and bottom edges from them. The shift goes into the texture coordinates, while xPos and
// yPos stay whole texels.
Image imageAt(const Loom::ObjectName& name, int x, int y, const Ogre::Vector2& textureSize) {
    return {.name = name,
            .xPos = x,
            .yPos = y,
            .leftU = (static_cast<float>(x) + kTexelShift) / textureSize.x,
            .topV = (static_cast<float>(y) + kTexelShift) / textureSize.y};
}

/// The capacity stays; the error says where it ran out.
void requireRoom(const ImageSet::ImageArray& images, const std::string& place) {
    if (images.full())
        throw Loom::MemoryAllocationException(place + ": Array is full: a set holds at most " +
                                              std::to_string(ImageSet::ImageArray::capacity()) + " images");
}

// Read as a float, so that a number with a fraction is accepted; the fraction is then cut off, and
// 12.7 gives 12.
int requireTexels(const TiXmlElement& element, const char* attribute) {
    return Loom::Math::truncate(Xml::requireAttribute<float>(element, attribute));
}

/// One line of a ".tai" file, with single blanks between its fields.
class AtlasLine {
public:
    // Commas are removed rather than replaced, so the fields must have white space between them as
    // well.
    AtlasLine(std::string_view text, const std::string& fileName, unsigned number)
        : mText(StringUtil::simplifyWhiteSpace(StringUtil::removeSubstring(text, ","))),
          mFields(StringUtil::split(mText, ' ')), mPlace(fileName + ":" + std::to_string(number)) {}

    // A line that starts with '#' is a remark and counts as blank.
    bool isBlank() const { return mText.empty() || mText.starts_with('#'); }
    bool isSize() const { return mText.starts_with("size="); }

    Ogre::Vector2 readSize() const {
        // Takes what follows the last '='. isSize() has to hold, as it ensures that there is one.
        // A zero is refused because addImage divides by both values.
        const auto size = Loom::fromString<Loom::Rect2D>(mText.substr(mText.rfind('=') + 1));
        if (size.width == 0 || size.height == 0)
            fail("the atlas needs a width and a height above 0");
        return size.asVector2();
    }

    // Fields beyond the last known one are ignored, and too few are an error, which makes the
    // indexing below valid.
    Image readImage(const Ogre::Vector2& atlasSize) const {
        if (mFields.size() < FieldCount)
            fail("an image needs " + std::to_string(FieldCount) + " fields");

        Image image{.name = readImageName(), .leftU = readNumber(LeftU), .topV = readNumber(TopV)};
        // Undoes what imageAt does: the file gives fractions of the atlas, and the texel position
        // is recovered from them. With an atlas 1024 wide, a leftU of 0.25 gives 256 less the
        // shift, rounded.
        image.xPos = Loom::Math::round(image.leftU * atlasSize.x - kTexelShift);
        image.yPos = Loom::Math::round(image.topV * atlasSize.y - kTexelShift);
        // A width is a distance between two edges, so no shift applies: 0.125 of 1024 is 128
        // texels.
        image.width = Loom::Math::round(readNumber(Width) * atlasSize.x);
        image.height = Loom::Math::round(readNumber(Height) * atlasSize.y);
        return image;
    }

    // Indexes without a check, so it may be asked only after readImage has accepted the line.
    const std::string& getTextureName() const { return mFields[Texture]; }
    /// The file and the line.
    const std::string& getPlace() const { return mPlace; }

private:
    // In the order of the fields on a line, so that each name is also an index into mFields;
    // FieldCount comes to 9.
    enum Field : unsigned { Path, Texture, Index, Type, LeftU, TopV, Depth, Width, Height, FieldCount };

    std::string readImageName() const {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
        // "gui/ok.png" becomes "ok".
        std::string name = mFields[Path].substr(mFields[Path].rfind('/') + 1);
        for (const char* suffix : {".dds", ".png", ".tga"})
            name = StringUtil::removeSubstring(name, suffix);
        return name;
    }

    float readNumber(Field field) const {
        float number = 0;
        if (!Loom::parse(mFields[field], number))
            fail("'" + mFields[field] + "' is not a number");
        return number;
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw Loom::Exception(mPlace + ": " + message);
    }

    // mText must stay declared before mFields: members are initialised in the order of
    // declaration, and mFields is split from mText.
    std::string mText;
    std::vector<std::string> mFields;
    std::string mPlace;
};

} // namespace

// Makes a set of one image that covers the whole texture and bears its name. The texture is loaded
// at once because its size is needed, so a failure to load is thrown from here.
void ImageSet::initFromTextureName(const std::string& textureName) {
    if (textureName.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A texture needs a name");

    mTextureFileName = textureName;
    mMaterialData.setTextureName(textureName);
    mMaterialData.load();

    const Ogre::Texture& texture = *mMaterialData.getTexture();
    mNativeResolution = Loom::Rect2D{texture.getWidth(), texture.getHeight()}.asVector2();
    Image image = imageAt(textureName, 0, 0, mNativeResolution);
    image.width = static_cast<int>(texture.getWidth());
    image.height = static_cast<int>(texture.getHeight());
    addImage(image, mNativeResolution);
}

// Only declares the texture; the sizes come from the file's attributes, and getMaterialData loads
// the texture when it is first needed.
void ImageSet::initFromXmlFile(const std::string& fileName) {
    TiXmlDocument document;
    readXml(Xml::loadDocument(fileName, Loom::OgreResourceLoader(), document), fileName);
    mMaterialData.setTextureName(mTextureFileName);
}

void ImageSet::readXml(const TiXmlElement& root, const std::string& fileName) {
    Xml::readAttribute(root, "Name", mName);
    // The name was written straight to its member, so the counter that ImageSetManager::getByName
    // compares has to be raised by hand.
    ++sNameChanges;
    Xml::readAttribute(root, "Imagefile", mTextureFileName);
    Xml::readAttribute(root, "NativeHorzRes", mNativeResolution.x);
    Xml::readAttribute(root, "NativeVertRes", mNativeResolution.y);
    Xml::readAttribute(root, "AutoScaled", mAutoScaled);

    const Ogre::Vector2 textureSize{Xml::requireAttribute<float>(root, "HorzTextureRes"),
                                    Xml::requireAttribute<float>(root, "VertTextureRes")};
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(textureSize.x > 0 && textureSize.y > 0))
        Xml::fail(root, "the texture needs a width and a height above 0");

    for (const TiXmlElement* element : Xml::getChildElements(root, "Image")) {
        requireRoom(mImages, fileName + ":" + std::to_string(element->Row()));
        Image image = imageAt(Xml::getAttributeString(*element, "Name"), requireTexels(*element, "XPos"),
                              requireTexels(*element, "YPos"), textureSize);
        image.width = requireTexels(*element, "Width");
        image.height = requireTexels(*element, "Height");
        addImage(image, textureSize);
    }
}

// A size line holds for the images below it, up to the next size line. The first image names the
// texture for the whole set.
void ImageSet::initFromTaiFile(const std::string& fileName) {
    Ogre::Vector2 atlasSize(1024, 64); // until a size line says otherwise
    std::string textureName;

    std::istringstream file(Loom::OgreResourceLoader().loadRawData(fileName));
    unsigned lineNumber = 0;
    for (std::string text; std::getline(file, text);) {
        // Blank lines and remarks are counted as well, so that the number in an error matches the
        // file.
        const AtlasLine line(text, fileName, ++lineNumber);
        if (line.isSize()) {
            atlasSize = line.readSize();
        } else if (!line.isBlank()) {
            requireRoom(mImages, line.getPlace());
            addImage(line.readImage(atlasSize), atlasSize);
            if (textureName.empty())
                textureName = line.getTextureName();
        }
    }
    // Without any image the name is empty, and the material is then left without a texture.
    mMaterialData.setTextureName(textureName);
}

// With a leftU of 0.25, a width of 128 and a texture 1024 wide, rightU is 0.375. Any shift in the
// left and top edges carries over to the right and bottom ones.
void ImageSet::addImage(Image image, const Ogre::Vector2& textureSize) {
    image.rightU = image.leftU + static_cast<float>(image.width) / textureSize.x;
    image.bottomV = image.topV + static_cast<float>(image.height) / textureSize.y;
    // The image points back at its set, which is how Frame::queuePieceGrid gets to the material.
    // The set must therefore stay at its address while its images are in use.
    image.owner = this;
    mImages.push_back(image);
}

} // namespace Wicker::GUI
