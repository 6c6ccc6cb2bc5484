/*
 * Pairs the image-frame component fields with a plain FrameDesc.
 */
#pragma once

#include "Wicker/FrameComponentDescBase.h"

namespace Wicker::GUI {

class FrameComponentDesc : public ImageFrameComponentDesc<FrameComponentDesc, FrameDesc> {};

} // namespace Wicker::GUI
