#pragma once

#include "Loom/Log.h"

#include <string>
#include <vector>

/// Every test runs with a watch on the engine's two default logs. An error line or an assertion that the
/// test has not taken by its end fails it.
namespace LogWatch {

/// Takes the error lines that contain the text, and returns how many there were:
///
///     EXPECT_EQ(LogWatch::takeErrors("no shape factory named 'Buton'"), 1);
int takeErrors(const std::string& text);

/// How many lines of any level this test has logged that contain the text.
int count(const std::string& text);

/// All this test has logged, each as "<source>: <message>".
const std::vector<std::string>& lines();

} // namespace LogWatch
