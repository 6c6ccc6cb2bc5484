#pragma once

#include "Wicker/TextListFrame.h"

namespace Mfd {

/// The credits roll. Its lines are the strings "ID_CREDITS_<section>_TITLE", and under each title
/// "ID_CREDITS_<section>_DESCRIPTION_<entry>" and "ID_CREDITS_<section>_NAME_<entry>". Both numbers have
/// three digits and count from 1; the first gap ends them.
class Credits {
public:
    /// Changes to the credits' sheet and starts the roll. Returns the list, which fires
    /// EventDesiredPositionReached at the end; null when there is nothing to show it on.
    Wicker::GUI::TextListFrame* show();

    /// Null before show().
    Wicker::GUI::TextListFrame* getListFrame() const { return mListFrame; }

private:
    Loom::WeakRef<Wicker::GUI::TextListFrame> mListFrame;
};

} // namespace Mfd
