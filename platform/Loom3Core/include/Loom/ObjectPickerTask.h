#pragma once

#include "Loom/Task.h"

namespace Loom {

/// The task "ObjectPickerTask": says where a scene would be picked. Objects that show as GUI frames are
/// picked by the GUI, so it has nothing to do in a frame.
class ObjectPickerTask : public Task {
public:
    ObjectPickerTask() : Task("ObjectPickerTask") {}

    /// At the cursor, rather than at the centre of the window.
    void setUseCursorPosition(bool use) { mUseCursorPosition = use; }
    bool getUseCursorPosition() const { return mUseCursorPosition; }

private:
    bool mUseCursorPosition = false;
};

} // namespace Loom
