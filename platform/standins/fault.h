#pragma once

#include "platform/tasks/waits.h"

namespace platform::standins {

/// How a stand-in misbehaves when a test asks it to.
enum class Fault {
    None,
    Fail,    ///< It answers with an error.
    Silent,  ///< It holds its answer back.
};

/// The time that a service takes to answer: a frame, and then for as long as it is silent.
/// The flag must last as long as the run.
[[nodiscard]] inline Task<> WaitForAnswer(const Fault& fault) {
    return WaitUntil([&fault] { return fault != Fault::Silent; });
}

}  // namespace platform::standins
