#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

/// A fault in the art or in writing its output. The message starts with the file to look at.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
};

}  // namespace baker
