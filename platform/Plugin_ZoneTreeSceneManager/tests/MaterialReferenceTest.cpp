/*
 * Checks, in an engine with the plug-in loaded, that a complete file can be looked up and a
 * damaged one changes nothing.
 */
#include "Loom/Exception.h"
#include "Loom/Serializer.h"
#include "ZoneTree/MaterialReferenceManager.h"
#include "support/EngineTest.h"

using Ogre::MaterialReferenceManager;

namespace {

using MaterialReferenceTest = EngineTest;

TEST_F(MaterialReferenceTest, ReferencesAreReadWholeOrNotAtAllWhileThePluginIsLoaded) {
    Loom::Serializer file;
    file.serializeCount(2);
    for (std::string text : {"bark", "trees.material", "moss", "ground.material"})
        file.transfer(text);
    writeResource("references.dat", file.getWrittenBytes());
    // Cut short for certain: the four texts alone are 4 + 14 + 4 + 15 = 37 characters.
    writeResource("short.dat", file.getWrittenBytes().substr(0, 36));

    start({"Plugin_ZoneTreeSceneManager"});
    MaterialReferenceManager* references = MaterialReferenceManager::getSingletonPtr();
    ASSERT_TRUE(references);
    references->readFromBinaryFile("references.dat");
    EXPECT_THROW(references->readFromBinaryFile("short.dat"), Loom::Exception);
    // Asked after the failed read, so it shows that the earlier references survived.
    EXPECT_EQ(references->getFileName("moss"), "ground.material");

    stop();
    EXPECT_EQ(MaterialReferenceManager::getSingletonPtr(), nullptr);
}

} // namespace
