#pragma once

#include "Loom/WeakRef.h"

#include <OgreExternalTextureSource.h>
#include <OgreTexture.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre {

class TheoraDecoder;

/// One movie and the texture that shows its current frame. At its end it keeps showing the last.
///
/// The texture is as wide as the picture and 4/3 as high, with the picture at the top and nothing but
/// transparency below. Its name is that of no earlier clip, and it leaves the TextureManager with the clip.
class TheoraVideoClip : public Loom::Trackable {
public:
    /// Paused at the first frame. Throws when the file is missing or holds no Theora picture.
    TheoraVideoClip(const String& fileName, const String& group);
    ~TheoraVideoClip();

    void changePlayMode(eTexturePlayMode mode) { mPlayMode = mode; }
    eTexturePlayMode getPlayMode() const { return mPlayMode; }

    const TexturePtr& getTexture() const { return mTexture; }
    const String& getTextureName() const { return mTexture->getName(); }
    /// Of the picture, in pixels.
    unsigned getWidth() const;
    unsigned getHeight() const;

    /// Unless the clip is paused, moves on and shows the frame that is due.
    void update(float seconds);

private:
    void showFrame();

    std::unique_ptr<TheoraDecoder> mDecoder;
    TexturePtr mTexture;
    std::vector<std::uint32_t> mPixels; // of the whole texture, ARGB
    eTexturePlayMode mPlayMode = TextureEffectPause;
    double mTime = 0;
};

} // namespace Ogre
