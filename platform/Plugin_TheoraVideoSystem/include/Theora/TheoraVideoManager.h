#pragma once

#include "Loom/Object.h"
#include "Theora/TheoraVideoClip.h"

#include <map>
#include <memory>

namespace Ogre {

/// The external texture source "ogg_video". It plays one clip to a material, in time with the engine's
/// frames and without sound.
class TheoraVideoManager : public ExternalTextureSource {
public:
    static constexpr const char* kSourceName = "ogg_video";
    /// For Root::loadPlugin; it lies beside the program.
    static constexpr const char* kPluginFileName = "Plugin_TheoraVideoSystem.so";

    TheoraVideoManager();
    ~TheoraVideoManager() override;

    bool initialise() override;
    void shutDown() override;

    /// Replaces the material's clip by one of the input file, in the source's play mode. The texture goes
    /// into the texture unit that the source's levels name, if the material has it. A file that is missing
    /// or damaged is logged and gives no clip.
    void createDefinedTexture(const String& materialName, const String& group) override;
    /// Destroys the material's clip, if it has one, and its texture.
    void destroyAdvancedTexture(const String& materialName, const String& group) override;

    /// Null when there is none. Whoever keeps it holds a Loom::WeakRef, as the next clip replaces it.
    TheoraVideoClip* getMaterialNameClip(const String& materialName) const;

private:
    void followEngine();
    bool onRenderingEnds(const Loom::EventArgs& args);
    bool onFrame(const Loom::EventArgs& args);
    TextureUnitState* findTextureUnit(const String& materialName, const String& group) const;

    std::map<String, std::unique_ptr<TheoraVideoClip>> mClips; // by material
    std::vector<Loom::ConnectionPtr> mConnections;
};

} // namespace Ogre
