#pragma once

#include "Loom/Object.h"
#include "Loom/ObjectDesc.h"

namespace Loom {

/// A strand of the story: variables, kept in their text form. Each key of its description is one.
class Quest : public Object {
public:
    explicit Quest(const ObjectDesc& desc);

    ObjectName getTypeName() const override { return "Quest"; }
    void initFromObjectDesc(const ObjectDesc& desc) override;
    void saveToObjectDesc(ObjectDesc& desc) const override;

    bool hasCustomVariable(std::string_view name) const { return mVariables.find(name) != nullptr; }

    // These throw UnknownObjectException for a variable that the description did not declare.
    std::string getCustomVariable(std::string_view name) const;
    void setCustomVariable(std::string_view name, std::string text);
    int getCustomIntVariable(std::string_view name) const;
    void setCustomIntVariable(std::string_view name, int value);

private:
    PropertyMap mVariables;
};

} // namespace Loom
