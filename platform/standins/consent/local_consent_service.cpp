/*
 * Runs the consent flow locally: Update settles whether consent is required, LoadForm fetches the
 * template, and ShowForm displays it and records the choice. The status and the purposes live in
 * the preference store, whereas the loaded form is held only by this object.
 */
#include "platform/standins/consent/local_consent_service.h"

#include "platform/standins/android/desktop_bridge.h"
#include "platform/standins/consent/consent_form.h"
#include "platform/storage/preference_store.h"

namespace platform::standins {
namespace {

constexpr std::string_view kStatusKey = "consent/status";
constexpr std::string_view kAllPurposes = "1111111111";
constexpr std::string_view kNoPurposes = "0000000000";

}  // namespace

ConsentService& ConsentService::StandIn() {
    return PerRun<LocalConsentService>();
}

ConsentService::Step LocalConsentService::Update(bool underAgeOfConsent) {
    co_await WaitForAnswer(updateFault);
    if (updateFault == Fault::Fail) co_return ConsentError{1, "the requirement could not be found out"};

    // An answer already given survives an update. Otherwise the status is set afresh and the
    // purposes are cleared; under the age of consent it becomes NotRequired, whatever the
    // requirement says.
    if (Status() != ConsentStatus::Obtained) Store(underAgeOfConsent ? ConsentStatus::NotRequired : requirement, "");
    co_return std::nullopt;
}

ConsentStatus LocalConsentService::Status() const {
    // The enum's numbers are what is stored, so changing them would alter the meaning of saved
    // values.
    return static_cast<ConsentStatus>(Prefs().GetInt(kStatusKey));
}

bool LocalConsentService::CanRequestAds() const {
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

void LocalConsentService::Reset() {
    Store(ConsentStatus::Unknown, "");
}

ConsentService::Step LocalConsentService::LoadForm() {
    co_await WaitForAnswer(loadFault);
    // A failed load also drops a form loaded earlier, so ShowForm then ends with error 3.
    form_ = loadFault == Fault::None ? LoadTemplate("StandIns/ConsentForm") : nullptr;
    if (!form_) co_return ConsentError{2, "the form could not be loaded"};
    co_return std::nullopt;
}

ConsentService::Step LocalConsentService::ShowForm() {
    co_await WaitForAnswer(showFault);
    if (!form_ || showFault == Fault::Fail) co_return ConsentError{3, "the form could not be shown"};

    const bool agreed = co_await form_->Instantiate().RequireComponent<ConsentForm>().Answer();
    // Obtained means that the user answered, not that they agreed: a refusal stores it with all
    // zeros, and CanRequestAds is still true.
    Store(ConsentStatus::Obtained, agreed ? kAllPurposes : kNoPurposes);
    co_return std::nullopt;
}

void LocalConsentService::Store(ConsentStatus status, std::string_view purposes) {
    Prefs().SetInt(kStatusKey, static_cast<int>(status));
    // Goes to the desktop bridge by its own type, since AndroidBridge can only read shared
    // preferences.
    PerRun<DesktopBridge>().SetSharedPreference(kPurposeConsentsKey, purposes);
    Prefs().Flush();
}

}  // namespace platform::standins
