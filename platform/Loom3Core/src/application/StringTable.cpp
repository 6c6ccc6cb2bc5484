/*
 * Looks up a text by its id and falls back to the id's own text, noting a missing id once per
 * table.
 */
#include "Loom/StringTable.h"

#include "Loom/LogManager.h"

namespace Loom {

const std::string& StringTable::getString(const ObjectName& id) const {
    if (const auto found = mStrings.find(id); found != mStrings.end())
        return found->second;

    static const ObjectName kMissingStringsLog = "MissingStringsLogger";
    Log* log = LogManager::getInstance().getByName(kMissingStringsLog);
    // The insert comes last, so an id missed while there is no log can still be reported later.
    if (log && id.isValid() && mReportedMissing.insert(id).second)
        log->write(LogLevel::Notice, "Loom::StringTable::getString", mName.toString() + ": " + id.toString());
    return id.toString();
}

} // namespace Loom
