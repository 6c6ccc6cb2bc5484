#pragma once

#include "Picture.h"

#include <istream>
#include <string>
#include <vector>

/// One line of a file of steps, as Player plays them.
struct Step {
    enum class Kind { Scene, Click, Use, Drag, Message, Line, Wait, Answer };

    Kind kind = Kind::Wait;
    /// "<file>:<line>: ", for what goes wrong while it is played.
    std::string where;
    /// The picture of Scene, the string id of Message and Line, the text of Wait.
    std::string text;
    /// The lines of the list of Scene, the slot of Use, from 1, and the answer of Answer, from 1.
    int number = 0;
    /// One for Click and Use, two for Drag.
    std::vector<Point> points;
};

/// Reads every step before any is played, so that a mistake anywhere in the file is found at once. Throws
/// a std::runtime_error that names the file and the line. `#` begins a comment; blank lines are skipped.
std::vector<Step> readSteps(std::istream& lines, const std::string& fileName);
