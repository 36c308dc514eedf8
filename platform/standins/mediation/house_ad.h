#pragma once

#include <utility>

#include "platform/standins/modal_screen.h"

namespace platform::standins {

/// A full-screen house ad, which can be closed at any time.
class HouseAd : public ModalScreen {
public:
    static void Describe(TypeBuilder<HouseAd>& type);

    /// On the first tap of a show only: a real ad opens its page then, and the taps after it land on that page.
    Event<> clicked;
    /// Only a video raises this.
    Event<> rewarded;

protected:
    /// A screen that is destroyed without its close is closed all the same, and earns nothing more.
    void OnDestroy() override {
        if (IsEnabled()) closed.Raise();
    }

private:
    void Click() {
        if (!std::exchange(isClicked_, true)) clicked.Raise();
    }

    bool isClicked_ = false;
};

}  // namespace platform::standins
