#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace platform::standins {

/// A screen that a stand-in puts in front of the whole app. The back key is its own while it is up.
class ModalScreen : public Component {
public:
    static void Describe(TypeBuilder<ModalScreen>& type);

    /// Raises `closed`, once, and lets the screen go.
    void Close();

    Event<> closed;

protected:
    void OnEnable() override;
    void OnDisable() override { backKey_.Cancel(); }
    virtual void OnBackKey() { Close(); }

private:
    Subscription backKey_;
};

}  // namespace platform::standins
