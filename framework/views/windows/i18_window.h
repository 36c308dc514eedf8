#pragma once

#include <memory>

#include "framework/data/localization/i18.h"
#include "framework/views/windows/window_of.h"

namespace KDX {

/// A window that also repaints when the language has changed; a hidden one, when it shows again.
template <class TData, class TLogic = EmtpyLogic<TData>>
class I18Window : public WindowOf<TData, TLogic> {
protected:
    /// Null only when the application exits before the first call.
    std::shared_ptr<I18> I18Instance() { return Logic::GetData(i18_); }

    void OnBeforePain() override {
        if (const auto texts = I18Instance()) {
            languageChanges_ = texts->OnLocalSettingChangedEvent.Subscribe([this] { this->SetDirt(true); });
        }
        WindowOf<TData, TLogic>::OnBeforePain();
    }

    void OnBeforeDestroy() override {
        languageChanges_.Cancel();
        WindowOf<TData, TLogic>::OnBeforeDestroy();
    }

private:
    std::shared_ptr<I18> i18_;
    Subscription languageChanges_;
};

}  // namespace KDX
