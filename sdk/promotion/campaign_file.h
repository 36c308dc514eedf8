#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/type.h"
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

    /// What the text leaves out or gives as null is empty. None, with a line in the log, when it is malformed.
    static std::optional<CampaignFile> Parse(const std::string& text);
    /// The start of a file's text, for the log: a downloaded file may be of any size.
    static std::string StartOf(std::string_view text);

    std::vector<std::string> icons;
    std::vector<App> apps;
};

}  // namespace QK
