#pragma once

#include "Loom/ObjectName.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Loom {

/// Texts in the game's language, as UTF-8, by id.
class StringTable {
public:
    explicit StringTable(const ObjectName& name) : mName(name) {}

    const ObjectName& getName() const { return mName; }

    bool hasString(const ObjectName& id) const { return mStrings.contains(id); }
    /// A missing string gives the id's own text, and one line in the log "MissingStringsLogger" if that
    /// exists.
    const std::string& getString(const ObjectName& id) const;
    void setString(const ObjectName& id, std::string text) { mStrings[id] = std::move(text); }

private:
    ObjectName mName;
    std::unordered_map<ObjectName, std::string> mStrings;
    mutable std::unordered_set<ObjectName> mReportedMissing;
};

} // namespace Loom
