#pragma once

#include "Loom/Singleton.h"

#include <exception>
#include <set>
#include <string>
#include <string_view>

namespace Loom {

/// Keeps the main loop going when something in it throws. A fault that comes back every frame is logged once.
class ExceptionGuard : public Singleton<ExceptionGuard> {
public:
    template <class Action>
    static void run(std::string_view source, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            getInstance().report(source, error.what());
        }
    }

private:
    void report(std::string_view source, const std::string& message);

    std::set<std::string> mReported;
};

} // namespace Loom
