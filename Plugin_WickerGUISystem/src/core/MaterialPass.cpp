/*
 * Keeps a vertex and a fragment program, found by name, and loads or unloads the two together.
 * Either may be null, and is then skipped.
 */
#include "Wicker/MaterialPass.h"

#include <OgreGpuProgramManager.h>

namespace Wicker::GUI {
namespace {

// The result is also null for an unknown name. load() does not search again, so a pass made before
// the manager exists stays without programs until its names are set anew.
Ogre::GpuProgramPtr findProgram(const std::string& name) {
    // The manager comes with the render system.
    auto* programs = Ogre::GpuProgramManager::getSingletonPtr();
    return programs ? programs->getByName(name, Ogre::RGN_AUTODETECT) : nullptr;
}

} // namespace

MaterialPass::MaterialPass(const std::string& vertexProgramName, const std::string& fragmentProgramName) {
    setVertexProgramName(vertexProgramName);
    setFragmentProgramName(fragmentProgramName);
}

void MaterialPass::setVertexProgramName(const std::string& name) {
    mVertexProgram = findProgram(name);
}

void MaterialPass::setFragmentProgramName(const std::string& name) {
    mFragmentProgram = findProgram(name);
}

void MaterialPass::load() {
    for (Ogre::GpuProgram* program : {mVertexProgram.get(), mFragmentProgram.get()})
        if (program && !program->isLoaded())
            program->load();
}

// The manager shares programs by name, so unloading one here also affects other passes that use
// it.
void MaterialPass::unload() {
    for (Ogre::GpuProgram* program : {mVertexProgram.get(), mFragmentProgram.get()})
        if (program && program->isLoaded())
            program->unload();
}

} // namespace Wicker::GUI
