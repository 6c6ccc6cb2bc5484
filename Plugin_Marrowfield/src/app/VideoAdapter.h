#pragma once

#include <string>
#include <string_view>

namespace Mfd {

/// Empty when the render system does not tell, or there is none.
std::string getVideoAdapterName();

/// Whether it is one of those that cannot keep up with the full-size movies.
bool isWeakVideoAdapter(std::string_view name);

} // namespace Mfd
