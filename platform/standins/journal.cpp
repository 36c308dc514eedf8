/*
 * Keeps a log in the data folder as one JSON object per line. Append stamps and writes an entry,
 * and Read parses the file afresh on each call.
 */
#include "platform/standins/journal.h"

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/reflection/json_text.h"
#include "platform/reflection/read_context.h"
#include "platform/resources/files.h"
#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"

namespace platform::standins {

Journal::Journal(std::string_view name) : path_(Device().dataFolder / fmt::format("{}.jsonl", name)), file_(path_) {}

void Journal::Append(Json entry) {
    // Replaces any "time" that the caller set.
    entry["time"] = Clock().UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
    // Without indentation the dump has no line breaks, which Read relies on to split entries.
    // Invalid UTF-8 is replaced instead of throwing.
    file_.Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::vector<Json> Journal::Read() const {
    std::vector<Json> entries;
    int damaged = 0;
    // A file that cannot be read gives no entries.
    for (const std::string& line : Split(ReadFile(path_).value_or(""), '\n', EmptyPieces::Drop)) {
        try {
            // Valid JSON that is no object is left out without counting as damaged.
            if (Json entry = ParseJson(line); entry.is_object()) entries.push_back(std::move(entry));
        } catch (const JsonError&) {
            // A line cut short by a crash, or damaged on the disk.
            ++damaged;
        }
    }
    if (damaged > 0) console::Warning(fmt::format("{} damaged lines of {} were passed over", damaged, path_.string()));
    return entries;
}

}  // namespace platform::standins
