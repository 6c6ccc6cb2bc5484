/*
 * Connects to the InputSystem's key, mouse movement and pad button events and turns them into
 * short lines of text that tests can compare. The constructor makes the connections, so the
 * InputSystem must be running by then. The handlers append to one list, which take() hands over
 * and empties.
 */
#pragma once

#include "Loom/InputSystem.h"
#include "Loom/TextForm.h"

#include <sstream>

/// Writes down the InputSystem's events, as "Pressed 1e v7 c97": the key in hexadecimal, then the virtual key
/// and the character where there is one.
class InputRecorder {
public:
    InputRecorder() {
        for (const char* kind :
             {"Pressed", "Released", "Clicked", "DoubleClicked", "TripleClicked", "QuadrupleClicked"})
            listen(std::string("EventKey") + kind, kind);
        listen(Loom::InputSystem::EventMouseMoved, "Moved");
        listen(Loom::InputSystem::EventX360ControllerButtonPressed, "Pad");
    }

    std::size_t count() const { return mEvents.size(); }
    std::vector<std::string> take() { return std::exchange(mEvents, {}); }

private:
    void listen(const Loom::ObjectName& event, const char* kind) {
        // The handler keeps this and kind as pointers. The recorder must stay at its address while
        // it is connected, and kind must live as long, as a string literal does.
        const auto record = [this, kind](const Loom::EventArgs& args) {
            mEvents.push_back(kind + describe(args));
        };
        mConnections.push_back(Loom::InputSystem::getInstance().connect(
            event, Loom::createEventHandler(record), 0, Loom::Lifetime::Connection));
    }

    static std::string describe(const Loom::EventArgs& args) {
        std::ostringstream text;
        if (args.isType(Loom::MouseEventArgs::kTypeId)) {
            text << ' ' << Loom::toString(args.as<Loom::MouseEventArgs>().getMovement().abs());
        } else if (args.isType(Loom::KeyEventArgs::kTypeId)) {
            const auto& key = args.as<Loom::KeyEventArgs>();
            // std::hex stays in force on the stream, so std::dec has to follow for the numbers
            // behind it: Return gives "1c c13" and not "1c cd".
            text << ' ' << std::hex << static_cast<unsigned>(key.getKey()) << std::dec;
            if (key.getVirtualKey() != 0)
                text << " v" << key.getVirtualKey();
            if (key.getCharacter() != 0)
                text << " c" << static_cast<unsigned>(key.getCharacter());
        } else {
            // What is neither a mouse nor a key event can only be the pad event, the third kind
            // connected above.
            text << ' ' << std::hex << static_cast<unsigned>(args.as<Loom::PadEventArgs>().getButton());
        }
        return text.str();
    }

    std::vector<std::string> mEvents;
    std::vector<Loom::ConnectionPtr> mConnections;
};
