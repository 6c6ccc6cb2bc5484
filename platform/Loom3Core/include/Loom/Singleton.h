#pragma once

#include "Loom/Assert.h"
#include "Loom/Exception.h"

namespace Loom {

/// Makes the one instance of T reachable from anywhere. It does not own it: whoever creates the
/// instance destroys it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Throws when there is none.
    static T& getInstance() {
        constexpr const char* kMessage = "Accessing a non-initialized Singleton object!";
        if (!LOOM_ASSERT(sInstance, kMessage))
            throw Exception(kMessage);
        return *getInstancePtr();
    }

    static T* getInstancePtr() { return static_cast<T*>(sInstance); }
    static bool isInitialized() { return sInstance != nullptr; }

protected:
    Singleton() {
        LOOM_ASSERT(!sInstance, "Tried to create already existing Singleton object");
        sInstance = this;
    }

    ~Singleton() {
        LOOM_ASSERT(sInstance, "Tried to delete 0 Singleton");
        sInstance = nullptr;
    }

private:
    static inline Singleton* sInstance = nullptr;
};

} // namespace Loom
