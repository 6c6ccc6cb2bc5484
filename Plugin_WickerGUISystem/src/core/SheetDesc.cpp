/*
 * Resets a sheet's description to defaults while the fields it shares with frames keep their
 * values.
 */
#include "Wicker/SheetDesc.h"

namespace Wicker::GUI {

void SheetDesc::setToDefault() {
    Loom::PropertyMap frameFields;
    FrameDesc::forEachField(Loom::PropertyWriter{frameFields});
    DerivedDesc::setToDefault();
    FrameDesc::forEachField(Loom::PropertyReader{frameFields});
}

} // namespace Wicker::GUI
