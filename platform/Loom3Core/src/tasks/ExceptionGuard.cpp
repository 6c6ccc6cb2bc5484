/*
 * Logs each distinct message once, whatever its source, by remembering those already seen.
 */
#include "tasks/ExceptionGuard.h"

#include "Loom/Logging.h"

namespace Loom {

void ExceptionGuard::report(std::string_view source, const std::string& message) {
    if (mReported.insert(message).second)
        logError(source, message);
}

} // namespace Loom
