/*
 * Wraps a member function and its object as a callable whose type names only the result and
 * argument. GenericProperty builds these and hands them out through the common base.
 */
#pragma once

#include <utility>

namespace Loom {

class FunctorBase {
public:
    // Virtual because functors are deleted through pointers to this class.
    virtual ~FunctorBase() = default;
};

/// Something to call with one argument.
template <class Result, class Argument>
class Functor : public FunctorBase {
public:
    virtual Result operator()(Argument argument) const = 0;
};

/// Something to call without an argument.
template <class Result>
class VoidFunctor : public FunctorBase {
public:
    virtual Result operator()() const = 0;
};

// The object is not owned and must outlive the functor. Argument may differ from the function's
// own parameter if it converts to it.
template <class Owner, class Function, class Result, class Argument>
class PointerToMemberFunction final : public Functor<Result, Argument> {
public:
    PointerToMemberFunction(Owner* object, Function function) : mObject(object), mFunction(function) {}

    Result operator()(Argument argument) const override { return (mObject->*mFunction)(argument); }

private:
    Owner* mObject;
    Function mFunction;
};

// Holds a const object, so only const member functions can be called.
template <class Owner, class Function, class Result>
class PointerToVoidMemberFunction final : public VoidFunctor<Result> {
public:
    PointerToVoidMemberFunction(const Owner* object, Function function)
        : mObject(object), mFunction(function) {}

    Result operator()() const override { return (mObject->*mFunction)(); }

private:
    const Owner* mObject;
    Function mFunction;
};

} // namespace Loom
