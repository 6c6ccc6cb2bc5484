#pragma once

#include "Loom/ObjectManager.h"
#include "Loom/Quest.h"
#include "Loom/QuestManagerDesc.h"
#include "Loom/Singleton.h"

namespace Loom {

/// Owns the quests, whose type name is "Quest".
class QuestManager : public Object, public ObjectManager<Quest, ObjectDesc>, public Singleton<QuestManager> {
public:
    QuestManager();

    Ptr<ObjectDesc> createDesc() const override;
    /// Creates the quests of a QuestManagerDesc, or resets them to it. Other quests stay as they are.
    void initFromObjectDesc(const ObjectDesc& desc) override;
    void saveToObjectDesc(ObjectDesc& desc) const override;

    /// There is nothing to renew: a quest is reset in place, so what is connected to it stays connected.
    void updateEventConnections() {}
};

} // namespace Loom
