#pragma once

#include <string>

namespace Loom {

/// Finds files by name.
class ResourceLoader {
public:
    virtual ~ResourceLoader() = default;

    /// The whole file. Throws Loom::Exception when it cannot be read.
    virtual std::string loadRawData(const std::string& name) const = 0;
    virtual bool exists(const std::string& name) const = 0;
};

/// The name is a path.
class DefaultResourceLoader : public ResourceLoader {
public:
    std::string loadRawData(const std::string& name) const override;
    bool exists(const std::string& name) const override;
};

/// The name is that of a resource in one of OGRE's groups; without a group, in any.
class OgreResourceLoader : public ResourceLoader {
public:
    explicit OgreResourceLoader(std::string group = {}) : mGroup(std::move(group)) {}

    std::string loadRawData(const std::string& name) const override;
    bool exists(const std::string& name) const override;

private:
    std::string mGroup;
};

} // namespace Loom
