/*
 * Fills in an exception; an empty source is replaced by the function name from the source
 * location.
 */
#include "Loom/Exception.h"

namespace Loom {

Exception::Exception(Type type, const std::string& description, const std::string& source,
                     std::source_location where)
    : std::runtime_error(description), mType(type), mSource(source.empty() ? where.function_name() : source),
      mWhere(where) {}

} // namespace Loom
