/*
 * Reads the watched network anew in each late update and writes its state into the texts, so it
 * needs no signals from it. Until Watch has been called it leaves the texts alone.
 */
#include "platform/standins/mediation/mediation_debugger.h"

#include <fmt/format.h>

#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace platform::standins {
namespace {

const char* StateOf(const HouseMediation::Unit& unit) {
    // Loaded is asked first, because a unit that reloads is both loaded and loading, and its ad
    // can still be shown. Empty covers a failed load as well as an ad that was shown or dropped.
    if (unit.isLoaded) return "Ready";
    if (unit.isLoading) return "Loading";
    return unit.requests > 0 ? "Empty" : "Off";
}

}  // namespace

REFLECT(MediationDebugger) {
    type.Base<ModalScreen>();
    type.Field("summary", &MediationDebugger::summary_);
    type.Field("rows", &MediationDebugger::rows_);
}

void MediationDebugger::OnLateUpdate() {
    if (!network_) return;
    summary_->SetText(fmt::format("{} · {} · {}", network_->IsInitialized() ? "Initialised" : "Not initialised",
                                  network_->HasUserConsent() ? "consent given" : "no consent",
                                  network_->IsMuted() ? "muted" : "sound on"));
    // The index doubles as the AdFormat, so the rows must be bound in that order.
    for (std::size_t i = 0; i < rows_.size(); ++i) ShowUnit(*rows_[i], network_->UnitOf(static_cast<AdFormat>(i)));
}

void MediationDebugger::ShowUnit(const Node& row, const HouseMediation::Unit& unit) {
    const auto show = [&row](std::string_view label, std::string text) {
        row.Find(label)->RequireComponent<Text>().SetText(std::move(text));
    };
    show("Unit", unit.requests > 0 ? unit.info.adUnitIdentifier : "never requested");
    show("State", StateOf(unit));
    show("Counts", fmt::format("{} asked, {} shown", unit.requests, unit.impressions));
}

}  // namespace platform::standins
