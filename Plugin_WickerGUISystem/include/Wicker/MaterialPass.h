#pragma once

#include <OgreSharedPtr.h>

#include <string>

namespace Wicker::GUI {

/// The GPU programs of a batch. Where one is null, the fixed pipeline does its work.
class MaterialPass {
public:
    MaterialPass() = default;
    MaterialPass(const std::string& vertexProgramName, const std::string& fragmentProgramName);

    /// An unknown name gives null.
    void setVertexProgramName(const std::string& name);
    void setFragmentProgramName(const std::string& name);

    void load();
    void unload();

    const Ogre::GpuProgramPtr& getVertexProgram() const { return mVertexProgram; }
    const Ogre::GpuProgramPtr& getFragmentProgram() const { return mFragmentProgram; }

private:
    Ogre::GpuProgramPtr mVertexProgram;
    Ogre::GpuProgramPtr mFragmentProgram;
};

} // namespace Wicker::GUI
