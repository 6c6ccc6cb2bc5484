#pragma once

#include <memory>
#include <utility>

namespace Loom {

template <class T>
using Ptr = std::shared_ptr<T>;

/// Watches something that a Ptr owns. For objects with any other owner there is WeakRef.
template <class T>
using WeakPtr = std::weak_ptr<T>;

template <class T, class... Args>
Ptr<T> makePtr(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Loom
