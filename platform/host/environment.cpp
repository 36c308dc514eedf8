/*
 * Finds the asset and save folders, the user's language and a lasting id from /proc, environment
 * variables and one small file. The functions share no state and look their sources up afresh at
 * each call. The folder lookups throw when nothing fits, while the locale and the id fall back on
 * a value.
 */
#include "platform/host/environment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/console.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUniqueIdFile = "device-id";
constexpr std::size_t kUniqueIdLength = 32;

std::string Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path FindAssetFolder(const std::string& name) {
    // Follows the running program itself, so the working directory does not matter:
    // /opt/x/bin/game looks in /opt/x/bin/assets, then /opt/x/share/<name>.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    for (const fs::path& folder : {beside, programFolder.parent_path() / "share" / name}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(fmt::format("The asset folder {} is missing", beside.string()));
}

fs::path DataFolder(const std::string& name) {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
    // relative one is.
    if (const fs::path dataHome = Variable("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / name;
    if (const fs::path home = Variable("HOME"); !home.empty()) return home / ".local/share" / name;
    throw std::runtime_error("There is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

std::string UserLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Such as "pt_BR.UTF-8", "sr_RS@latin" or the list "de:en".
        std::string locale = Variable(name);
        locale = locale.substr(0, locale.find_first_of(".@:"));
        // "C.UTF-8" has been cut to "C" here and ends the search with "en-US"; an empty variable
        // moves on to the next.
        if (locale == "C" || locale == "POSIX") break;
        std::ranges::replace(locale, '_', '-');
        if (!locale.empty()) return locale;
    }
    return "en-US";
}

std::string LoadOrCreateUniqueId(const fs::path& folder) {
    const fs::path file = folder / kUniqueIdFile;
    std::string id;
    std::ifstream(file) >> id;
    // A missing file leaves the id empty, so it fails here like a damaged one and is replaced.
    if (id.size() == kUniqueIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    std::random_device chance;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    // A failed write costs only a warning: the caller still gets an id, but the next run draws
    // another.
    if (!(std::ofstream(file) << id << '\n' << std::flush)) console::Warning("Could not write " + file.string());
    return id;
}

}  // namespace platform
