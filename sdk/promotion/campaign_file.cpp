#include "sdk/promotion/campaign_file.h"

#include "platform/reflection/json_text.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/text/utf8.h"
#include "sdk/base/qk_log.h"

namespace QK {
namespace {

/// The file, its list of apps, an app, its list of pictures.
constexpr int kDeepestLevel = 4;
/// Enough of a file to recognise it by.
constexpr std::size_t kLoggedBytes = 80;

/// Drops the nulls and cuts the lists, in one pass over each container: a file may hold millions of nulls, and
/// taking each out on its own moves all that follow it. Counts the lists that it cuts.
void Tidy(Json& json, std::size_t& cutLists) {
    if (json.is_array()) {
        auto& items = json.get_ref<Json::array_t&>();
        std::erase_if(items, [](const Json& item) { return item.is_null(); });
        if (items.size() > CampaignFile::kMostEntries) {
            items.resize(CampaignFile::kMostEntries);
            ++cutLists;
        }
        for (Json& item : items) Tidy(item, cutLists);
    } else if (json.is_object()) {
        auto& members = json.get_ref<Json::object_t&>();
        Json::object_t kept;
        kept.reserve(members.size());  // Growing would copy each member, as their keys cannot move.
        for (auto& [key, value] : members) {
            if (!value.is_null()) Tidy(kept.emplace_back(key, std::move(value)).second, cutLists);
        }
        json = std::move(kept);
    }
}

/// The file, or what is wrong with its text.
struct Reading {
    std::optional<CampaignFile> file;
    std::string problem;
    std::size_t cutLists = 0;
};

/// Touches nothing but the text and what it makes of it, so that it may run on a worker, where the tree of the text
/// is also freed.
Reading ReadText(const std::string& text) {
    Reading reading;
    try {
        Json json = ParseJson(text, kDeepestLevel, DeeperLevels::AreLeftOut);
        Tidy(json, reading.cutLists);
        FromJson(json, reading.file.emplace());
    } catch (const std::exception& failure) {
        reading.file.reset();
        reading.problem = failure.what();
    }
    return reading;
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

Task<std::optional<CampaignFile>> CampaignFile::Read(std::string text) {
    co_await SwitchToWorker();
    Reading reading = ReadText(text);
    co_await SwitchToMainThread();
    if (reading.cutLists > 0) {
        kLog.Warning("SelfAd campaign file: {0} lists cut to their first {1} entries", reading.cutLists, kMostEntries);
    }
    if (!reading.file) {
        kLog.Debug("SelfAd FromJson ex : {0} ,content : {1}", reading.problem, StartOf(text));
        QKLog::Warning("SelfAd campaign file is malformed");
    }
    co_return std::move(reading.file);
}

}  // namespace QK
