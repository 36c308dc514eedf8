#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"

namespace platform {

/// How deep a stored record may nest: far deeper than any record that the system writes, and shallow enough that
/// whatever walks a record (reading it into a class, writing it out, comparing or copying it) stays far from the end
/// of the stack.
inline constexpr int kDeepestRecordLevel = 32;

/// What a text nested beyond the deepest level comes to.
enum class DeeperLevels {
    AreAnError,
    /// They are dropped, and the shallower rest is read as if they were not there.
    AreLeftOut,
};

/// Reads JSON text from outside: a stored record, a file or a download. The top value is at level 0 and what a
/// container holds is one level below it; nothing may lie below `deepestLevel`. Throws `JsonError` for text that is no
/// JSON and, unless they are left out, for deeper levels. However deep or long the text, neither the reading nor the
/// message can overflow the stack or flood a log, and the reading takes time in step with the text's length, whatever
/// its shape. Members keep the order of the text; a key that comes again takes the later value at the earlier place.
Json ParseJson(std::string_view text, int deepestLevel = kDeepestRecordLevel,
               DeeperLevels deeper = DeeperLevels::AreAnError);

/// The kind of a value and the start of its text, for a message or a log line: short whatever the value's size or
/// depth, and never cut inside a UTF-8 sequence. For example: array [[[[[[[[[[…
std::string DescribeJson(const Json& json);

}  // namespace platform
