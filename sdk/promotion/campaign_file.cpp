#include "sdk/promotion/campaign_file.h"

#include "platform/reflection/json_text.h"
#include "platform/reflection/reflect.h"
#include "platform/text/utf8.h"
#include "sdk/base/qk_log.h"

namespace QK {
namespace {

/// The file, its list of apps, an app, its list of pictures.
constexpr int kDeepestLevel = 4;
/// Enough of a file to recognise it by.
constexpr std::size_t kLoggedBytes = 80;

void DropNulls(Json& json) {
    if (!json.is_structured()) return;
    for (auto item = json.begin(); item != json.end();) {
        DropNulls(*item);
        item = item->is_null() ? json.erase(item) : std::next(item);
    }
}

}  // namespace

void CampaignFile::App::Describe(TypeBuilder<App>& type) {
    type.Field("id", &App::id);
    type.Field("title", &App::title);
    type.Field("desc", &App::desc);
    type.Field("url", &App::url);
    type.Field("priority", &App::priority);
    type.Field("reward", &App::reward);
    type.Field("portrait_pic", &App::portraitPictures);
    type.Field("lanscape_pic", &App::landscapePictures);
}

REFLECT(CampaignFile) {
    type.Field("icon", &CampaignFile::icons);
    type.Field("app", &CampaignFile::apps);
}

std::string CampaignFile::StartOf(std::string_view text) {
    return Utf8ShortStart(text, kLoggedBytes);
}

std::optional<CampaignFile> CampaignFile::Parse(const std::string& text) {
    try {
        CampaignFile file;
        Json json = ParseJson(text, kDeepestLevel, DeeperLevels::AreLeftOut);
        DropNulls(json);
        FromJson(json, file);
        return file;
    } catch (const std::exception& failure) {
        kLog.Debug("SelfAd FromJson ex : {0} ,content : {1}", failure.what(), StartOf(text));
        QKLog::Warning("SelfAd campaign file is malformed");
        return std::nullopt;
    }
}

}  // namespace QK
