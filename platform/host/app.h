#pragma once

#include <functional>
#include <string>

namespace platform {

struct AppDescription {
    std::string title;
    /// The name of the app's folder among the user's data and, once installed, among the system's shared files.
    std::string folderName;
    /// The path of the sprite that is the window's icon; may be empty.
    std::string icon;
    /// Builds the first scene. Every service is ready by then.
    std::function<void()> start;
    std::string version = "1.0.0";
};

/// Reads the command line, opens the window and runs the app until it is closed. Returns the process's exit code;
/// whatever keeps the app from starting is one line on the standard error stream.
int RunApp(int argc, const char* const* argv, const AppDescription& app);

}  // namespace platform
