#pragma once

#include "Loom/Singleton.h"
#include "Loom/StringTable.h"

#include <map>

namespace Loom {

/// All string tables. They come from the resources "*.strings.xml", of which several may add to one table:
///
///     <StringTable name="Interface">
///       <String id="ID_LOADING" text="Loading"/>
///     </StringTable>
class StringMultiTable : public Singleton<StringMultiTable> {
public:
    /// Null when there is no such table.
    StringTable* getStringTable(const ObjectName& name);
    StringTable& getOrCreateStringTable(const ObjectName& name);

    /// As StringTable::getString; without the table, the id's own text.
    const std::string& getString(const ObjectName& table, const ObjectName& id);

    /// Reads the files of every resource group. A damaged one is logged and passed over.
    void loadAll();

private:
    void loadFile(const std::string& fileName, const std::string& group);

    std::map<ObjectName, StringTable> mTables;
};

} // namespace Loom
