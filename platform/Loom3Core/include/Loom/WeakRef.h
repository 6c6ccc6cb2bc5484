#pragma once

namespace Loom {

class WeakRefBase;

/// Lets WeakRefs watch an object, whoever owns it.
class Trackable {
public:
    Trackable() = default;

    /// Watchers stay with the object they were given; they do not follow its value.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

protected:
    ~Trackable() { expireWeakRefs(); }

    /// A destructor that runs other people's code calls this first, so that nobody finds the
    /// half-destroyed object.
    void expireWeakRefs();

private:
    friend class WeakRefBase;

    mutable WeakRefBase* mFirstWatcher = nullptr;
};

/// A link in a Trackable's list of watchers.
class WeakRefBase {
public:
    WeakRefBase() = default;
    WeakRefBase(const WeakRefBase& other) { watch(other.mTarget); }
    WeakRefBase& operator=(const WeakRefBase& other) {
        watch(other.mTarget);
        return *this;
    }

protected:
    ~WeakRefBase() { watch(nullptr); }

    /// Inline: a shape takes and drops some twenty watches as it is made.
    void watch(const Trackable* target) {
        if (target == mTarget)
            return;

        if (mTarget) {
            (mPrevious ? mPrevious->mNext : mTarget->mFirstWatcher) = mNext;
            if (mNext)
                mNext->mPrevious = mPrevious;
        }

        mTarget = target;
        mPrevious = nullptr;
        mNext = target ? target->mFirstWatcher : nullptr;
        if (mNext)
            mNext->mPrevious = this;
        if (target)
            target->mFirstWatcher = this;
    }

    const Trackable* mTarget = nullptr;

private:
    friend class Trackable;

    WeakRefBase* mPrevious = nullptr;
    WeakRefBase* mNext = nullptr;
};

/// A pointer that turns null when its target is destroyed. It never allocates.
///
/// Any event handler or script may destroy any object, so code that calls out and then goes on reads:
///
///     WeakRef self(this);
///     fire(EventClicked, args);
///     if (!self)
///         return;
template <class T>
class WeakRef : private WeakRefBase {
public:
    WeakRef() = default;
    WeakRef(T* target) { watch(target); }

    WeakRef& operator=(T* target) {
        watch(target);
        return *this;
    }

    T* get() const { return static_cast<T*>(const_cast<Trackable*>(mTarget)); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};

} // namespace Loom
