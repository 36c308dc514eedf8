#pragma once

#include "platform/base/event.h"
#include "platform/standins/mediation/mediation_network.h"
#include "platform/ui/graphics/image.h"

namespace platform::standins {

class HouseBanner final : public Component {
public:
    static void Describe(TypeBuilder<HouseBanner>& type);

    void MoveTo(BannerEdge edge);
    /// Of the strip's ends, which the picture leaves free on a wide screen.
    void SetBackground(Color color) { strip_->SetColor(color); }

    Event<> clicked;

private:
    void Click() { clicked.Raise(); }

    Handle<Image> strip_;
};

}  // namespace platform::standins
