#pragma once

#include "Loom/EventArgs.h"

namespace Wicker::GUI {

/// The arguments of a shape's key and click events. The sender is the shape.
class VirtualKeyEventArgs : public Loom::EventArgs {
public:
    static constexpr std::uint32_t kTypeId = 0x401;

    VirtualKeyEventArgs(Loom::Object* sender, unsigned virtualKey)
        : EventArgs(sender), mVirtualKey(virtualKey) {}

    std::uint32_t getTypeId() const override { return kTypeId; }

    /// As the active game state maps the keys and mouse buttons.
    unsigned getVirtualKey() const { return mVirtualKey; }

private:
    unsigned mVirtualKey;
};

} // namespace Wicker::GUI
