#include "Wicker/ShapeManager.h"

#include "Wicker/SheetDesc.h"

namespace Wicker::GUI {
namespace {

template <class Class, class Desc>
void registerFactory() {
    ShapeManager::registerObjectFactory<Class, Desc>(Desc::TypeName);
}

} // namespace

void ShapeManager::registerShapeFactories() {
    registerFactory<Frame, FrameDesc>();
    registerFactory<Sheet, SheetDesc>();
}

} // namespace Wicker::GUI
