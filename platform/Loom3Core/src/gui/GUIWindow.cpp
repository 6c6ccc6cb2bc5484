/*
 * Names the events of GUI windows and adds alpha, position and size as animable properties to
 * those of Object. Code that knows a property only by its name reaches the setters and getters
 * listed here through ObjectBase::set(), ObjectBase::get() or Object::animate().
 */
#include "Loom/GUIWindow.h"

#include "Loom/PropertyTable.h"

namespace Loom {

const ObjectName GUIWindow::EventShown("EventWindowShown");
const ObjectName GUIWindow::EventHidden("EventWindowHidden");
const ObjectName GUIWindow::EventMouseEnters("EventWindowMouseEnters");
const ObjectName GUIWindow::EventMouseLeaves("EventWindowMouseLeaves");
const ObjectName GUIWindow::EventMousePress("EventWindowMousePress");
const ObjectName GUIWindow::EventMouseRelease("EventWindowMouseRelease");
const ObjectName GUIWindow::EventMouseClick("EventWindowMouseClick");
const ObjectName GUIWindow::EventMouseClickLeft("EventWindowMouseClickLeft");
const ObjectName GUIWindow::EventMouseClickRight("EventWindowMouseClickRight");
const ObjectName GUIWindow::EventMouseDoubleClick("EventWindowMouseDoubleClick");

PropertyList GUIWindow::getPropertyList() const {
    // Built on the first call and shared by all windows. The entries hold member function
    // pointers, so the window to act on has to come with each access, as the owner.
    static const PropertyTable table = {
        makeAnimableProperty("Alpha", &GUIWindow::setAlpha, &GUIWindow::getAlpha, {"Window", "Editbox"}),
        makeAnimableProperty("PositionAsVector4", &GUIWindow::setPositionAsVector4,
                             &GUIWindow::getPositionAsVector4, {"Window", "Editbox"}),
        makeAnimableProperty("SizeAsVector4", &GUIWindow::setSizeAsVector4, &GUIWindow::getSizeAsVector4,
                             {"Window", "Editbox"}),
    };
    return table.appendTo(Object::getPropertyList());
}

} // namespace Loom
