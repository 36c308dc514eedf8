#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The files of `AssetDownloader` in the data folder. Each is a regular file named by the 32 hexadecimal digits of its
/// key, and a write that was cut short may have left a draft beside it, named as `WriteFileAtomically` names its
/// drafts. Nothing else in the folder, nor a link or a folder of such a name, is ever touched, counted or served here,
/// and no link is followed.
namespace QK::DownloadCache {

/// Where the file of that key is, or would be.
std::string FileOf(std::string_view key);

/// The bytes of all the files and drafts. It looks at every name in the folder.
std::uintmax_t Bytes();

/// The bytes of the file of that key; 0 when there is none.
std::uintmax_t SizeOf(std::string_view key);

/// Whether the file of that key is there.
bool Holds(std::string_view key);

struct Removed {
    int files = 0;
    std::uintmax_t bytes = 0;
};

/// Keeps the files of these keys that fit in `limit` bytes together, taken in this order; a file that does not fit
/// is removed, and a later, smaller one may still fit. Removes the files of every other key, and every draft, except
/// what belongs to `busy`, which a transfer may be writing.
Removed KeepOnly(const std::vector<std::string>& keys, std::uintmax_t limit, std::string_view busy);

}  // namespace QK::DownloadCache
