#pragma once

#include <string_view>

namespace Mfd {

/// Whether quests that are read from XML are also written in binary form, under "media/shared/quests/".
enum class StoreBinary { No, Yes };

/// Sets the quests to their initial state: that of "quests.bin" in the release layout, and of every
/// "*.quest_manager.xml" otherwise. A file that cannot be read or written is logged and passed over.
void loadQuests(std::string_view logSource, StoreBinary storeBinary);

} // namespace Mfd
