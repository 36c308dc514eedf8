/*
 * Keeps the number of asks and the rated mark in one stored JSON record, and leads high ratings to
 * the store. OnCreate loads the record, and the methods that change it save at once.
 */
#include "sdk/rating/rate_controller.h"

#include "platform/host/device.h"
#include "sdk/base/qk_android_utils.h"
#include "sdk/base/qk_log.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/base/utils.h"

namespace QK {
namespace {

constexpr std::string_view kRecordKey = "RateCtrlSaveDate";
constexpr int kAsksPerPrompt = 3;

}  // namespace

REFLECT(RateController) {
    type.Base<Component>();
}

void RateController::RateCtrlSaveDate::Describe(TypeBuilder<RateCtrlSaveDate>& type) {
    type.Field("askedRateTime", &RateCtrlSaveDate::askedRateTime);
    type.Field("isRated", &RateCtrlSaveDate::isRated);
}

void RateController::OnCreate() {
    // Without a stored record the count starts at 0 and the player is not rated.
    saveData_ = QKPrefs::LoadFromJson<RateCtrlSaveDate>(kRecordKey).value_or(RateCtrlSaveDate());
}

void RateController::Save() const {
    QKPrefs::SaveJsonData(kRecordKey, saveData_);
}

void RateController::SetRated(bool rated) {
    saveData_.isRated = rated;
    Save();
}

bool RateController::IsShowRate() {
    if (Rated()) {
        QKLog::Debug("RateController not allow to rate or already rated!");
        return false;
    }
    // Counted and saved before the answer, so the rhythm goes on across runs: asks 1 and 2 give
    // false, 3 gives true, and 6 is the next.
    ++saveData_.askedRateTime;
    Save();
    return saveData_.askedRateTime % kAsksPerPrompt == 0;
}

void RateController::Rate(int star, std::string_view iOSAppId) {
    // Any rating ends the asking, a low one too. With 4 stars the player is marked but stays in
    // the game; 5 stars also open the store.
    SetRated(true);
    if (IsRatePass(star)) ShowRate(iOSAppId);
    kLog.Debug("RateController Rate star = {0} , appId : {1}", star, iOSAppId);
}

void RateController::ShowRate(std::string_view appId) {
    if (Device().system == OperatingSystem::Android) {
        QKAndroidUtils::OpenGooglePlayAppDetail(Device().appId);
    } else if (Device().system == OperatingSystem::Ios && !appId.empty()) {
        Utils::OpenUrl(Format("itms-apps://itunes.apple.com/cn/app/id{0}?mt=8&action=write-review", appId));
    }
}

}  // namespace QK
