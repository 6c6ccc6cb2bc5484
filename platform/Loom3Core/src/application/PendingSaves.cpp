/*
 * Gives the save and load methods bodies that throw. Even the two questions, isSavePossible() and
 * isLoadPossible(), throw instead of answering false, so callers have to expect an exception. An
 * ordinary definition linked into the same library takes precedence without a duplicate-symbol
 * error.
 */
#include "Loom/ApplicationModule.h"
#include "Loom/Exception.h"

// Weak, so that the library loads until the save machinery replaces them.
namespace Loom {

[[gnu::weak]] bool ApplicationModule::startNewGame() {
    throw Exception("Not implemented!");
}
[[gnu::weak]] bool ApplicationModule::saveGame(const std::string&) {
    throw Exception("Not implemented!");
}
[[gnu::weak]] bool ApplicationModule::loadGame(const std::string&) {
    throw Exception("Not implemented!");
}
[[gnu::weak]] bool ApplicationModule::isSavePossible() const {
    throw Exception("Not implemented!");
}
[[gnu::weak]] bool ApplicationModule::isLoadPossible() const {
    throw Exception("Not implemented!");
}
[[gnu::weak]] Ptr<SaveGameDesc> ApplicationModule::createSaveGameDesc() {
    throw Exception("Not implemented!");
}

} // namespace Loom
