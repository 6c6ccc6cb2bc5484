#pragma once

#include "support/GuiTest.h"

#include "Loom/GameStateManager.h"
#include "Loom/InputSystem.h"

#include <algorithm>

/// The values that an event has carried since they were last taken.
template <class Value>
class ValueLog {
public:
    ValueLog(Loom::Object& sender, const Loom::ObjectName& event)
        : mConnection(sender.subscribe(event, this, &ValueLog::record)) {}

    std::vector<Value> take() { return std::exchange(mValues, {}); }

private:
    bool record(const Loom::EventArgs& args) {
        mValues.push_back(args.as<Loom::ValueEventArgs<Value>>().getValue());
        return false;
    }

    std::vector<Value> mValues;
    Loom::ConnectionPtr mConnection;
};

/// A GuiTest under a game state that does nothing but pass the input on, with the default key mapping.
class WidgetTest : public GuiTest {
protected:
    void SetUp() override {
        startGui();
        auto& states = Loom::GameStateManager::getInstance();
        states.registerObjectFactory<Loom::GameState>("Plain");
        states.create("plain", "Plain");
        states.pushGameStateName("plain");
        frame(0);
    }

    /// One of a widget's internal children.
    static Wicker::GUI::Frame& part(const Wicker::GUI::Shape& widget, const Loom::ObjectName& name) {
        const auto& children = widget.getChildShapeList();
        const auto found = std::ranges::find(children, name, &Wicker::GUI::Shape::getName);
        if (found == children.end())
            throw std::runtime_error("no part named " + name.toString());
        return dynamic_cast<Wicker::GUI::Frame&>(**found);
    }

    /// Gives the widget a child that sorts before all its parts, and lies out of the way.
    void addChildBehindParts(Wicker::GUI::Shape& widget) {
        widget.addChild(&make("Frame", "stranger", at(-50, -50, 1, 1) + "Depth='200'"));
        frame();
    }

    static void mapKey(Loom::KeyCode key, unsigned virtualKey) {
        Loom::InputSystem::getInstance().setVirtualKey(virtualKey, key);
    }

    template <class Action>
    static void on(Loom::Object& sender, const Loom::ObjectName& event, Action action) {
        sender.connect(event, Loom::createEventHandler([action](const Loom::EventArgs&) { action(); }));
    }

    static void destroyOn(Wicker::GUI::Shape& widget, const Loom::ObjectName& event) {
        on(widget, event, [&widget] { shapes().destroyShape(widget); });
    }
};
