#include "Loom/ObjectMemory.h"

namespace Loom {

// Never destroyed: objects that statics own may go after it. Made on first use, as statics of any library
// may make objects before this file's own statics are made.
SizeClassPool& detail::makeObjectMemory() {
    if (!gObjectMemory)
        gObjectMemory = new SizeClassPool;
    return *gObjectMemory;
}

} // namespace Loom
