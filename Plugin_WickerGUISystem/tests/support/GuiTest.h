#pragma once

#include "support/EngineTest.h"

#include "Wicker/ShapeManager.h"
#include "Wicker/System.h"

#include <ostream>

/// A rectangle on the screen, in pixels, or on a texture.
struct Box {
    float left;
    float top;
    float right;
    float bottom;

    /// To a thousandth.
    bool operator==(const Box& other) const;
};

std::ostream& operator<<(std::ostream& out, const Box& box);

/// A quad as it is drawn.
struct Quad {
    /// The smallest that holds its corners.
    Box box;
    /// In texels, without the shift by half a texel.
    Box texels;
    std::uint32_t argb;
    /// Empty for a batch without one.
    std::string texture;
    /// Its place in batches().
    unsigned batch;
};

/// An EngineTest with the GUI plug-in. To change the options or to write fonts and image sets first,
/// override SetUp() and end with startGui().
///
/// Every frame that would draw the last batches again compares them with a rebuild, so that a change of
/// what is drawn that does not mark the GUI dirty fails the test (see System::setCheckCachedFrames).
class GuiTest : public EngineTest {
protected:
    void SetUp() override { startGui(); }
    /// The other plug-ins are loaded after the GUI.
    void startGui(const std::vector<std::string>& otherPlugins = {});

    static Wicker::GUI::System& gui() { return Wicker::GUI::System::getInstance(); }
    static Wicker::GUI::ShapeManager& shapes() { return Wicker::GUI::ShapeManager::getInstance(); }

    /// Loads the text as the layout file "layout<n>.gui_shape.xml", and returns its top shape.
    template <class Class = Wicker::GUI::Shape>
    Class& load(std::string_view xml) {
        return dynamic_cast<Class&>(loadLayout(xml));
    }

    /// One shape on the root sheet, from the attributes of its "Properties".
    template <class Class = Wicker::GUI::Frame>
    Class& make(const std::string& factory, const std::string& name, const std::string& properties = "") {
        return load<Class>("<Shape name='" + name + "' factory='" + factory + "'><Properties " + properties +
                           "/></Shape>");
    }

    /// The "Position" and "Rectangle" attributes of a shape of that size at that place, in pixels.
    static std::string at(float x, float y, float width, float height);

    /// Throws when there is no such shape of that class.
    template <class Class = Wicker::GUI::Frame>
    static Class& shape(const Loom::ObjectName& name) {
        return dynamic_cast<Class&>(*shapes().getByName(name, Loom::IfMissing::Throw));
    }

    // Each runs a frame in which no time passes, and returns what it drew, back to front.

    /// Those of an outline or a shadow come twice.
    std::vector<Quad> quads();
    std::vector<Wicker::GUI::GUIRenderOperationData> batches();

private:
    Wicker::GUI::Shape& loadLayout(std::string_view xml);

    unsigned mLayoutCount = 0;
};
