/*
 * Keeps a quest's state as named texts that come from its description and go back into one. The
 * setters change variables that exist but add none, as they read the old value first and
 * getCustomVariable() throws for an unknown name. The integer functions convert and use the text
 * ones.
 */
#include "Loom/Quest.h"

#include "Loom/Exception.h"

namespace Loom {

Quest::Quest(const ObjectDesc& desc) : Object(desc), mVariables(desc.properties) {}

void Quest::initFromObjectDesc(const ObjectDesc& desc) {
    // Replaces the whole set: a variable that the description lacks is gone afterwards.
    mVariables = desc.properties;
}

void Quest::saveToObjectDesc(ObjectDesc& desc) const {
    Object::saveToObjectDesc(desc);
    desc.typeName = getTypeName();
    desc.properties = mVariables;
}

std::string Quest::getCustomVariable(std::string_view name) const {
    if (const std::string_view* text = mVariables.find(name))
        return std::string(*text);
    throw UnknownObjectException("The quest '" + getNameAsString() + "' has no variable '" +
                                 std::string(name) + "'");
}

void Quest::setCustomVariable(std::string_view name, std::string text) {
    if (getCustomVariable(name) != text)
        mVariables.set(name, std::move(text));
}

int Quest::getCustomIntVariable(std::string_view name) const {
    return fromString<int>(getCustomVariable(name));
}

void Quest::setCustomIntVariable(std::string_view name, int value) {
    setCustomVariable(name, toString(value));
}

} // namespace Loom
