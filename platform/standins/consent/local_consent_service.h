#pragma once

#include "platform/standins/consent/consent_service.h"
#include "platform/standins/fault.h"
#include "platform/templates/template.h"

namespace platform::standins {

/// Shows the template StandIns/ConsentForm, and keeps the status in the preference store.
class LocalConsentService final : public ConsentService {
public:
    Fault updateFault = Fault::None;
    Fault loadFault = Fault::None;
    Fault showFault = Fault::None;
    /// What an update finds while there is no answer yet.
    ConsentStatus requirement = ConsentStatus::Required;
    bool hasForm = true;

    Step Update(bool underAgeOfConsent) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    void Reset() override;
    bool IsFormAvailable() const override { return hasForm; }
    Step LoadForm() override;
    Step ShowForm() override;

private:
    static void Store(ConsentStatus status, std::string_view purposes);

    TemplatePtr form_;
};

}  // namespace platform::standins
