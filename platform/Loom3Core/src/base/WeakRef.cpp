/*
 * Detaches all watchers by making the first one watch null until the list is empty.
 */
#include "Loom/WeakRef.h"

namespace Loom {

void Trackable::expireWeakRefs() {
    // The loop ends because watch(nullptr) is expected to take the watcher off this list.
    while (mFirstWatcher)
        mFirstWatcher->watch(nullptr);
}

} // namespace Loom
