#pragma once

#include "support/GuiTest.h"

#include "Loom/ScopedValue.h"
#include "Wicker/FrameDesc.h"

#include <gmock/gmock.h>

#include <functional>

/// A GuiTest that builds trees of plain frames in code, and keeps a trace of their events.
class ShapeTreeTest : public GuiTest {
protected:
    using Frame = Wicker::GUI::Frame;
    using Shape = Wicker::GUI::Shape;
    using Trace = std::vector<std::string>;

    /// A white frame at that place of its parent, which by default is the root sheet.
    static Frame& addFrame(const Loom::ObjectName& name, const Box& box = {0, 0, 100, 100},
                           Shape* parent = nullptr) {
        Frame& frame = *shapes().createAs<Frame>(name, Wicker::GUI::FrameDesc::TypeName);
        frame.setPosition(Loom::UVector2::pixels(box.left, box.top));
        frame.setSize(Loom::UVector2::pixels(box.right - box.left, box.bottom - box.top));
        if (parent)
            parent->addChild(&frame);
        return frame;
    }

    static void on(Loom::Object& sender, const Loom::ObjectName& event, std::function<void()> action) {
        sender.connect(event, Loom::createEventHandler([action](const Loom::EventArgs&) { action(); }));
    }

    /// Each goes into the trace as "<shape> <event>", or for the manager's "<event> <shape>".
    void watch(Loom::Object& sender, std::initializer_list<Loom::ObjectName> events) {
        for (const Loom::ObjectName& event : events)
            sender.connect(event, Loom::createEventHandler(
                                      [this, event](const Loom::EventArgs& args) { record(event, args); }));
    }

    /// Empties it.
    Trace takeTrace() { return std::exchange(mTrace, {}); }

    static std::string nameOf(const Loom::Object* object) {
        return object ? object->getNameAsString() : "none";
    }
    static std::string hovered() { return nameOf(shapes().getShapeCursorIsOver()); }
    static std::string active() { return nameOf(shapes().getActiveShape()); }

    static Trace childNames(const Shape& parent) {
        Trace names;
        for (const Shape* child : parent.getChildShapeList())
            names.push_back(nameOf(child));
        return names;
    }

private:
    void record(const Loom::ObjectName& event, const Loom::EventArgs& args) {
        const std::string what = event.toString().substr(std::string_view("Event").size());
        const auto* about = dynamic_cast<const Loom::ObjectEventArgs*>(&args);
        mTrace.push_back(about ? what + " " + nameOf(about->getObject())
                               : nameOf(args.getSender()) + " " + what);
    }

    Trace mTrace;
};

MATCHER_P2(IsAt, x, y, "") {
    return Loom::Math::roughlyEquals(arg, Ogre::Vector2(x, y));
}
