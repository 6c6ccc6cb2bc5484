/*
 * Writes small images, loads them through Ogre's texture manager, then changes and reads back
 * their pixels. One image exists before start() and the other is added after it; both must be
 * found.
 */
#include "support/EngineTest.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

namespace {

class HeadlessTest : public EngineTest {};

TEST_F(HeadlessTest, TexturesAreDecodedAndCanBeReadAndWritten) {
    writeImage("early.png", 2, 2, Ogre::ColourValue::Green);
    start();
    writeImage("late.png", 4, 2, Ogre::ColourValue(1, 0, 0, 0));
    auto& textures = Ogre::TextureManager::getSingleton();
    EXPECT_EQ(textures.load("early.png", Ogre::RGN_DEFAULT)->getWidth(), 2u);
    const Ogre::HardwarePixelBufferSharedPtr buffer =
        textures.load("late.png", Ogre::RGN_DEFAULT)->getBuffer();

    std::uint32_t blue = 0xFF0000FF;
    // Right and bottom are exclusive, so this box is the single pixel at x 3, y 1, which is index
    // 1 * 4 + 3 = 7.
    buffer->blitFromMemory(Ogre::PixelBox(1, 1, 1, Ogre::PF_A8R8G8B8, &blue), Ogre::Box(3, 1, 4, 2));
    std::uint32_t pixels[8] = {};
    buffer->blitToMemory(Ogre::PixelBox(4, 2, 1, Ogre::PF_A8R8G8B8, pixels));
    EXPECT_EQ(pixels[0], 0x00FF0000u);
    EXPECT_EQ(pixels[7], blue);
}

} // namespace
