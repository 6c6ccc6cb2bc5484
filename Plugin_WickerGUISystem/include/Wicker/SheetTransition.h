#pragma once

#include "Wicker/Sheet.h"

namespace Wicker::GUI {

/// The change from one sheet to another in one layer of the screen: the old plays its out transition, then
/// the new its in transition. The ShapeManager has one for the root and one for the background.
class SheetTransition {
public:
    enum class State : unsigned { Idle, Out, In };

    State getState() const { return mState; }

    // A phase that begins while another runs keeps the time spent.
    void beginOut(const Sheet& sheet);
    void beginIn(const Sheet& sheet);
    void end() { mState = State::Idle; }

    /// Animates the sheet, which may be null. True when the phase is over; it was then shown at its very end.
    bool advance(float timeStep, Sheet* sheet);

    /// Gives a sheet the look that it has before, and after, its in transition.
    static void prepareEntrance(Sheet& sheet);
    static void settle(Sheet& sheet);

private:
    State mState = State::Idle;
    float mTime = 0;
    float mDuration = 0;
};

} // namespace Wicker::GUI
