#pragma once

#include "platform/standins/modal_screen.h"

namespace platform::standins {

/// A full-screen house ad, which can be closed at any time.
class HouseAd : public ModalScreen {
public:
    static void Describe(TypeBuilder<HouseAd>& type);

    Event<> clicked;
    /// Only a video raises this.
    Event<> rewarded;

protected:
    /// A screen that is destroyed without its close is closed all the same, and earns nothing more.
    void OnDestroy() override {
        if (IsEnabled()) closed.Raise();
    }

private:
    void Click() { clicked.Raise(); }
};

}  // namespace platform::standins
