/*
 * Builds the error texts and exceptions for object managers from the two types held in objectType
 * and descType. source() gives the name of the failing operation, which the other methods put
 * before their message or hand to the exception. The throw methods never return normally, whereas
 * noFactory() only returns its text and leaves the throwing to its caller.
 */
#include "Loom/ObjectManager.h"

#include "Loom/StringUtil.h"

namespace Loom {

std::string ObjectManagerErrors::source(const char* operation) const {
    const std::string object = "class " + StringUtil::typeToTypeName(objectType);
    // The object type appears four times and the descriptor type once; for the operation "create"
    // the text ends in "::create".
    return "Loom::ObjectManager<class Loom::ObjectName," + object + ',' + object + " *,class " +
           StringUtil::typeToTypeName(descType) + ',' + object + " *>::" + operation;
}

std::string ObjectManagerErrors::noFactory(const char* operation, const ObjectName& typeName) const {
    return source(operation) + ": There is no Factory registered for the requested type '" +
           typeName.toString() + "'";
}

void ObjectManagerErrors::throwUnknownName(const char* operation, const ObjectName& name) const {
    // An invalid name has a message of its own, since quoting it would tell the reader nothing.
    throw UnknownObjectException(name.isValid() ? "There is no object named '" + name.toString() + "'"
                                                : "You won't find an empty named object...",
                                 source(operation));
}

void ObjectManagerErrors::throwNameTaken(const ObjectName& name) const {
    throw DuplicateObjectNameException("Object Name already existing: '" + name.toString() +
                                           "'. Conflicts with object named '" + name.toString() + "'. ",
                                       source("create"));
}

void ObjectManagerErrors::throwCannotRename(const ObjectName& oldName, const ObjectName& newName) const {
    throw DuplicateObjectNameException("Cannot rename object named '" + oldName.toString() + "' to '" +
                                           newName.toString() + "'. An object with that name already exists.",
                                       source("rename"));
}

} // namespace Loom
