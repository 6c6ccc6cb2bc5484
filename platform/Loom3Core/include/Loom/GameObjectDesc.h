#pragma once

#include "Loom/ComponentDesc.h"

namespace Loom {

/// The stored form of a game object:
///
///     <GameObject name="chest">
///       <Properties QueryFlags="Item"/>
///       <Component factory="Interaction"> <Properties DescriptiveName="ID_CHEST"/> </Component>
///       <ChildList> <GameObject name="lid"/> </ChildList>
///     </GameObject>
class GameObjectDesc : public ObjectDesc {
public:
    using List = std::vector<Ptr<GameObjectDesc>>;

    std::vector<Ptr<ComponentDesc>> components;
    List children;

    explicit GameObjectDesc(const ObjectName& objectName = ObjectName::EMPTY);

    void setToDefault() override;
    void initFromXml(const TiXmlNode* node) override;
    void storeAsXml(std::ostream& out, unsigned level) override;
    void serialize(Serializer& serializer, unsigned version = 0) override;

    /// The descriptions of the node's "GameObject" elements.
    static List readList(const TiXmlNode& parent);
    static void serializeList(List& list, Serializer& serializer, unsigned version);
};

} // namespace Loom
