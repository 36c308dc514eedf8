#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// Another program, which is killed with this object.
class Process {
public:
    /// The command is looked up on the path. Both of its output streams go to `output`.
    /// `environment` holds "NAME=value" entries on top of our own.
    Process(const std::vector<std::string>& command, const std::filesystem::path& output,
            const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning();
    /// Waits for the end. The result is the exit code, or the negative number of the signal that ended it.
    int Wait();
    int End(int signal);

    double CpuSeconds() const;
    double ResidentMegabytes() const;

private:
    void Reap(int options);

    pid_t id_ = 0;
    std::optional<int> result_;
};

/// Of the process with that id, or of "self".
double ResidentMegabytes(const std::string& process);

}  // namespace test
