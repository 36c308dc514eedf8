#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/type.h"
#include "platform/tasks/task.h"
#include "sdk/prelude.h"

namespace QK {

/// The campaign file as the server has it. docs/ads.md describes the format.
struct CampaignFile {
    struct App {
        static void Describe(TypeBuilder<App>& type);

        std::string id;
        std::string title;
        std::string desc;
        std::string url;
        int priority = 0;
        int reward = 0;
        std::vector<std::string> portraitPictures;
        std::vector<std::string> landscapePictures;
    };

    static void Describe(TypeBuilder<CampaignFile>& type);

    /// Each list of the file, of icons, of apps or of an app's pictures, is taken up to this many entries, the first
    /// of the list: each costs the main thread some work, and a file at the largest download could list millions.
    static constexpr std::size_t kMostEntries = 100;

    /// Reads the text on a worker, as one at the largest download takes about a second, and goes on on the main
    /// thread. What the text leaves out or gives as null is empty. None, with a line in the log, when it is malformed.
    static Task<std::optional<CampaignFile>> Read(std::string text);
    /// The start of a file's text, for the log: a downloaded file may be of any size.
    static std::string StartOf(std::string_view text);

    std::vector<std::string> icons;
    std::vector<App> apps;
};

}  // namespace QK
