#pragma once

#include "app/GameConstants.h"

#include "Loom/ScopedValue.h"
#include "Wicker/Sheet.h"
#include "Wicker/TextFrame.h"

namespace Mfd {

/// The game's values of the GUI's static defaults, for as long as this lives. It has to be made before the
/// GUI makes its root sheet.
class GUIDefaults {
    using Sheet = Wicker::GUI::Sheet;
    using eAlignment = Wicker::GUI::eAlignment;

    Loom::ScopedValue<Ogre::Vector2> mResolution{Sheet::DefaultNativeResolution,
                                                 kDesignResolution.asVector2()};
    Loom::ScopedValue<eAlignment> mPivotAlignment{Sheet::DefaultPivotAlignment, eAlignment::Center};
    Loom::ScopedValue<eAlignment> mAlignment{Sheet::DefaultAlignment, eAlignment::Center};
    Loom::ScopedValue<Sheet::eScaleMode> mScaleMode{Sheet::DefaultScaleMode, Sheet::eScaleMode::ScaleToFit};

    Loom::ScopedValue<Ogre::FilterOptions> mFrameFilter{Wicker::GUI::Frame::FRAME_MIN_FILTER_DEFAULT,
                                                        Ogre::FO_POINT};
    Loom::ScopedValue<Ogre::FilterOptions> mTextFilter{Wicker::GUI::TextFrame::TEXTFRAME_MIN_FILTER_DEFAULT,
                                                       Ogre::FO_LINEAR};
};

} // namespace Mfd
