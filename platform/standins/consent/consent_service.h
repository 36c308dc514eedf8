#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/standins/service.h"
#include "platform/tasks/task.h"

namespace platform::standins {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

inline std::string_view NameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Asks the user for consent, and leaves the answer in the shared preferences for the ad networks to read.
class ConsentService {
public:
    /// Ends on any thread, with an error or with none.
    using Step = Task<std::optional<ConsentError>>;

    /// The shared preference that has one digit for each purpose; "1" grants it.
    static constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";

    static ConsentService& StandIn();
    virtual ~ConsentService() = default;

    /// Finds out whether consent is required.
    virtual Step Update(bool underAgeOfConsent) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;

    virtual bool IsFormAvailable() const = 0;
    virtual Step LoadForm() = 0;
    /// Ends when the form is dismissed.
    virtual Step ShowForm() = 0;
};

}  // namespace platform::standins
