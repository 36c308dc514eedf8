#pragma once

#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/storage/log_file.h"

namespace platform::standins {

/// Where a stand-in puts what the real service would send away: a size-capped file of JSON lines in the data
/// folder. Safe to use from any thread.
class Journal {
public:
    /// The file is <name>.jsonl.
    explicit Journal(std::string_view name);

    /// Adds the time to the entry, which is an object.
    void Append(Json entry);

    /// The entries of the present file, those of earlier runs included.
    std::vector<Json> Read() const;

private:
    std::filesystem::path path_;
    LogFile file_;
};

}  // namespace platform::standins
