/*
 * Supplies the build's fixed folders and temporary ones that clean up after themselves.
 */
#include "tests/support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test {

std::filesystem::path AssetFolder() {
    return ZAZEVOVU_ASSET_DIR;
}

std::filesystem::path SourceFolder() {
    return ZAZEVOVU_SOURCE_DIR;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zazevovu-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so it needs a string it can change.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing, as a destructor should.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
