// An image set, in XML (".imageset") or as an atlas index (".tai"), read as at start-up, drawn by a frame
// image by image, and then destroyed under the frame.

#include "support/FuzzGame.h"

#include "Loom/Exception.h"
#include "Wicker/Frame.h"
#include "Wicker/ImageSet.h"
#include "Wicker/ImageSetManager.h"
#include "Wicker/ShapeManager.h"

using namespace Wicker::GUI;

namespace {

/// Both kinds come in one target: the atlas index when the bytes start as one does.
std::string getFileName(std::string_view bytes) {
    return bytes.starts_with("size=") || bytes.starts_with("#") ? "fuzz_set.tai" : "fuzz_set.imageset";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    const std::string bytes = FuzzGame::text(data, size);
    const std::string fileName = getFileName(bytes);
    game.writeResource(fileName, bytes);

    ImageSetManager& imageSets = ImageSetManager::getInstance();
    ImageSet* imageSet = nullptr;
    try {
        imageSet = imageSets.create(fileName);
    } catch (const Loom::Exception&) {
        // A damaged set is left out, as at start-up.
    }
    if (imageSet) {
        const Loom::ObjectName setName = imageSet->getName();
        auto* frame = ShapeManager::getInstance().createAs<Frame>("fuzz_set_frame", "Frame");
        frame->setImageSetName(setName);
        for (const Image& image : imageSet->getImageArray()) {
            frame->setBackgroundImageName(image.name, setName);
            game.run(FuzzGame::kFrameTime);
        }
        // A set may go while a frame still shows it.
        imageSets.destroyImageSet(setName);
        game.run(FuzzGame::kFrameTime);
        ShapeManager::getInstance().destroyShape(*frame, Loom::Force::Yes);
    }
    game.removeResource(fileName);
    return 0;
}
