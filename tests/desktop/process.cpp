/*
 * Starts a program with its output in a file and collects its exit status once. IsRunning, Wait
 * and End all go through Reap, which keeps the result, and from then on the id is neither
 * signalled nor waited for again.
 */
#include "tests/desktop/process.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& output,
                 const std::vector<std::string>& environment) {
    // env adds the entries to the inherited environment and then becomes the command under the
    // same id, so signals reach the command itself. A command that cannot be found therefore shows
    // as an exit code, not as an exception here.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    // The extra pointer stays null and ends the list. The others point into words, which must not
    // change before the spawn.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open, as it copies the descriptor that then refers to the file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    End(SIGKILL);
}

void Process::Reap(int options) {
    int status = 0;
    // A reaped id may be given to another process, so it is not waited for twice. With WNOHANG a
    // running child yields 0, which leaves the result empty.
    if (result_ || waitpid(id_, &status, options) != id_) return;
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !result_;
}

int Process::Wait() {
    while (!result_) Reap(0);
    return *result_;
}

int Process::End(int signal) {
    // A child that ends just after the check keeps its id until Wait reaps it, so the signal
    // cannot hit a stranger.
    if (IsRunning()) kill(id_, signal);
    return Wait();
}

double Process::CpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Process::ResidentMegabytes() const {
    return test::ResidentMegabytes(std::to_string(id_));
}

double ResidentMegabytes(const std::string& process) {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields are total and resident pages. If the file cannot be read both stay 0,
    // and so does the result.
    std::ifstream("/proc/" + process + "/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1024 * 1024);
}

}  // namespace test
