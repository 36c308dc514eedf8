/*
 * Reads and writes whole files in binary mode, so that the bytes pass unchanged, and turns stream
 * failures into an Error that names the file.
 */
#include "tools/baker/files.h"

#include <fstream>
#include <sstream>

#include "tools/baker/error.h"

namespace baker {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(file, "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a late write failure to light; the stream's destructor would swallow
    // it.
    if (!(stream << content << std::flush)) throw Error(file, "cannot be written");
}

}  // namespace baker
