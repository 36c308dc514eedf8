#pragma once

#include <array>

#include "platform/standins/mediation/house_mediation.h"
#include "platform/standins/modal_screen.h"
#include "platform/ui/graphics/text.h"

namespace platform::standins {

/// Shows the state of the network and of each ad unit as it changes.
class MediationDebugger final : public ModalScreen {
public:
    static void Describe(TypeBuilder<MediationDebugger>& type);

    void Watch(const HouseMediation& network) { network_ = &network; }

private:
    /// A row has the texts "Unit", "State" and "Counts".
    static void ShowUnit(const Node& row, const HouseMediation::Unit& unit);

    void OnLateUpdate() override;

    Handle<const HouseMediation> network_;
    Handle<Text> summary_;
    /// In the order of `AdFormat`.
    std::array<Handle<Node>, 4> rows_;
};

}  // namespace platform::standins
