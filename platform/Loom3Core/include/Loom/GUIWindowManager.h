#pragma once

#include "Loom/GUIWindow.h"
#include "Loom/ObjectManager.h"
#include "Loom/Singleton.h"

namespace Loom {

/// Owns the GUI windows. A GUI plug-in registers the factories of their kinds, and calls destroyAll() before
/// it takes down what its windows stand on.
class GUIWindowManager : public ObjectManager<GUIWindow, ObjectDesc>, public Singleton<GUIWindowManager> {
public:
    ~GUIWindowManager() override;

    void setTextElementFactoryName(const ObjectName& name) { mTextElementFactoryName = name; }
    void setImageElementFactoryName(const ObjectName& name) { mImageElementFactoryName = name; }

    /// A name gives the same window until that is freed. Null while there is no factory for the kind.
    GUIWindow* requestTextElement(const ObjectName& name);
    GUIWindow* requestImageElement(const ObjectName& name);

    /// Destroys the window at once, also from inside one of its own events. An unknown name does nothing.
    void freeTextElement(ObjectName name) { destroy(name); }
    void freeImageElement(ObjectName name) { destroy(name); }

private:
    GUIWindow* request(const ObjectName& name, const ObjectName& factoryName);

    ObjectName mTextElementFactoryName;
    ObjectName mImageElementFactoryName;
};

} // namespace Loom
