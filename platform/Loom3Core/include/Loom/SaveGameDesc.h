#pragma once

#include "Loom/LevelDesc.h"
#include "Loom/QuestManagerDesc.h"

namespace Loom {

/// A saved game: the levels' objects and the quests. A game derives from it to add a header and a body of
/// its own, and hands one out in ApplicationModule::createSaveGameDesc.
///
/// Saving calls initFromGameState() and writes the file. Loading reads the whole file, asks
/// isSaveGameLoadable() and validate(), and only then calls apply().
class SaveGameDesc : public ObjectDesc {
public:
    ObjectName mainLevel;
    std::vector<Ptr<LevelDesc>> levels;
    QuestManagerDesc quests;

    void setToDefault() override;
    void serialize(Serializer& serializer, unsigned version = 0) override;
    std::uint32_t getFileHeaderID() const override;

    virtual void initFromGameState();
    /// Throws when the saved game does not fit the running one.
    virtual void validate() const;
    /// Changes to the saved main level, with both level events, and then restores the quests.
    virtual void apply();

    /// Here: whether the file is whole and its header can be read.
    virtual bool isSaveGameLoadable(const std::string& fileName,
                                    const ResourceLoader& loader = OgreResourceLoader());
};

} // namespace Loom
