#pragma once
// What the run benchmarks read from a whole run's log.

#include <cstddef>
#include <string>

#include "tests/support/ProgramRun.h"

namespace QX::Bench {

// The last screen created at or before the frame, from the run's log.
inline std::string ScreenAt(const QX::Testing::SRunResult& result, int frame) {
    std::string screen = "(none)";
    for (std::size_t i = 0; i < result.log.size() && i < result.logFrames.size(); ++i) {
        if (result.logFrames[i] > frame) break;
        const std::size_t at = result.log[i].find("Create screen");
        if (at != std::string::npos) screen = result.log[i].substr(at);
    }
    return screen;
}

}  // namespace QX::Bench
