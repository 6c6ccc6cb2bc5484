#pragma once

#include "Wicker/Shape.h"

namespace Wicker::GUI {

/// A direction along the tab chain.
struct TabOrder {
    /// 1 for rising tab indices, -1 for falling ones.
    int sign;

    /// Of the shapes that are in the chain and that the predicate accepts, the one that comes first;
    /// among equals, the first of the range.
    template <class Shapes, class Predicate>
    Shape* findFirst(const Shapes& shapes, Predicate accepts) const {
        Shape* first = nullptr;
        for (Shape* shape : shapes) {
            const bool inChain = shape->getTabIndex() >= 0;
            if (inChain && (!first || precedes(shape->getTabIndex(), first->getTabIndex())) &&
                accepts(*shape))
                first = shape;
        }
        return first;
    }

    bool precedes(int tabIndex, int other) const { return sign > 0 ? tabIndex < other : tabIndex > other; }
};

inline constexpr TabOrder kTabForwards{1};
inline constexpr TabOrder kTabBackwards{-1};

} // namespace Wicker::GUI
