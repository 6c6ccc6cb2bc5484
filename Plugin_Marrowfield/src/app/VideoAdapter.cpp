/*
 * Reads the graphics device's name from the render system's options, or else from its
 * capabilities, and judges such a name by the fragments in it.
 */
#include "app/VideoAdapter.h"

#include "Loom/StringUtil.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <algorithm>

namespace Mfd {

std::string getVideoAdapterName() {
    Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    if (!renderSystem)
        return {};
    const Ogre::ConfigOptionMap& options = renderSystem->getConfigOptions();
    if (const auto device = options.find("Rendering Device"); device != options.end())
        return device->second.currentValue;

    // OpenGL offers no choice of device; this is its renderer string.
    const Ogre::RenderSystemCapabilities* capabilities = renderSystem->getCapabilities();
    return capabilities ? capabilities->getDeviceName() : std::string();
}

bool isWeakVideoAdapter(std::string_view name) {
    constexpr const char* kSigns[] = {"Intel", "GMA", "915", "945", "5200", "Extreme", "950"};
    // One fragment anywhere in the name is enough. An empty name contains none, so an unknown
    // adapter does not count as weak.
    return std::ranges::any_of(kSigns,
                               [&](const char* sign) { return Loom::StringUtil::contains(name, sign); });
}

} // namespace Mfd
