#include "Loom/QuestManager.h"

namespace Loom {

QuestManager::QuestManager() : Object("QuestManager") {
    registerObjectFactory<Quest>("Quest");
}

Ptr<ObjectDesc> QuestManager::createDesc() const {
    return makePtr<QuestManagerDesc>();
}

void QuestManager::initFromObjectDesc(const ObjectDesc& desc) {
    // Through the map, which holds an unnamed quest too, so that nothing here can fail half-way.
    for (const ObjectDesc& questDesc : dynamic_cast<const QuestManagerDesc&>(desc).quests) {
        const auto found = getObjectMap().find(questDesc.name);
        Quest* quest = found != getObjectMap().end() ? found->second : create(questDesc.name, "Quest");
        quest->initFromObjectDesc(questDesc);
    }
}

void QuestManager::saveToObjectDesc(ObjectDesc& desc) const {
    std::vector<ObjectDesc>& quests = dynamic_cast<QuestManagerDesc&>(desc).quests;
    quests.clear();
    for (const Quest* quest : getObjectIterator())
        quest->saveToObjectDesc(quests.emplace_back());
}

} // namespace Loom
