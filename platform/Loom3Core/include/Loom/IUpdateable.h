#pragma once

namespace Loom {

/// Something that moves on with time.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;

    virtual void onUpdate(float seconds) = 0;
};

} // namespace Loom
