/*
 * Ties shape classes to their description classes by registering an object factory for each pair
 * with ShapeManager. The factory is filed under the description's TypeName, the same name that
 * shapes such as Slider, TextFrame and SimpleButton return from _getTypeName, so the two must stay
 * in step.
 */
#include "Wicker/ShapeManager.h"

#include "Wicker/ButtonDesc.h"
#include "Wicker/Checkbox.h"
#include "Wicker/CheckboxDesc.h"
#include "Wicker/ScrollableFrame.h"
#include "Wicker/ScrollableFrameDesc.h"
#include "Wicker/SheetDesc.h"
#include "Wicker/SimpleButtonDesc.h"
#include "Wicker/SlideShowFrame.h"
#include "Wicker/SlideShowFrameDesc.h"
#include "Wicker/Slider.h"
#include "Wicker/SliderDesc.h"
#include "Wicker/TextFrame.h"
#include "Wicker/TextFrameDesc.h"
#include "Wicker/TextInputFrame.h"
#include "Wicker/TextInputFrameDesc.h"
#include "Wicker/TextListFrame.h"
#include "Wicker/TextListFrameDesc.h"
#include "Wicker/WidgetDesc.h"
#include "widgets/Button.h"
#include "widgets/SimpleButton.h"
#include "widgets/Widget.h"

namespace Wicker::GUI {
namespace {

// Taking the key from Desc leaves no separate string that could drift away from the description
// class.
template <class Class, class Desc>
void registerFactory() {
    ShapeManager::registerObjectFactory<Class, Desc>(Desc::TypeName);
}

} // namespace

// A new shape class needs its own line here to be registered with the rest.
void ShapeManager::registerShapeFactories() {
    registerFactory<Frame, FrameDesc>();
    registerFactory<TextFrame, TextFrameDesc>();
    registerFactory<TextInputFrame, TextInputFrameDesc>();
    registerFactory<Button, ButtonDesc>();
    registerFactory<SimpleButton, SimpleButtonDesc>();
    registerFactory<Slider, SliderDesc>();
    registerFactory<Checkbox, CheckboxDesc>();
    registerFactory<Widget, WidgetDesc>();
    registerFactory<ScrollableFrame, ScrollableFrameDesc>();
    registerFactory<TextListFrame, TextListFrameDesc>();
    registerFactory<Sheet, SheetDesc>();
    registerFactory<SlideShowFrame, SlideShowFrameDesc>();
}

} // namespace Wicker::GUI
