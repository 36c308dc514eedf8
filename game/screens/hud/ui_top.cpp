/*
 * Writes score, time and moves into the header, but only when one of the shown values has changed.
 * Each update takes a snapshot of the driver's score and stops early if it equals the last one
 * written. A change of language reloads the labels and drops that snapshot, which forces the next
 * update with a score to write everything again.
 */
#include "game/screens/hud/ui_top.h"

#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/reflection/reflect.h"

namespace game {
namespace {

struct StartedHeader {
    Handle<UITop> header;
};

}  // namespace

REFLECT(UITop) {
    type.Base<Component>();
    type.Field("scoreText", &UITop::scoreText_);
    type.Field("timeText", &UITop::timeText_);
    type.Field("stepText", &UITop::stepText_);
    type.Field("levelId", &UITop::levelId_);
}

Handle<UITop> UITop::Instance() {
    return PerRun<StartedHeader>().header;
}

void UITop::OnStart() {
    // Loads the labels before the first update, which would otherwise write the numbers without
    // them.
    GetTitleText();
    EventManager::AddListener(MsgType::UI_SettingLanguage, *this, &UITop::GetTitleText);
    EventManager::AddListener(MsgType::UI_GMSettingChanged, *this, &UITop::ShowLeveId);
    ShowLeveId();
    PerRun<StartedHeader>().header = this;
}

void UITop::OnUpdate() {
    const ZazevovuManager* const driver = ZazevovuManager::Instance();
    const GameScore* const score = driver ? driver->GetGameScore() : nullptr;
    // With no driver or no score the texts keep what they last showed.
    if (!score) return;

    Shown now{.score = score->Score, .seconds = score->Time, .moves = score->Step};
    if (GMSetting::IsGMEnabled()) {
        const std::optional<Level>& level = driver->CurrentPlayLevel();
        // The outer optional is now set even when there is no level. Level 12 gives "leveId:12",
        // and no level gives "leveId:" with nothing after it.
        now.levelId.emplace(level ? std::optional(level->Id) : std::nullopt);
    }
    // An empty `shown_` equals no snapshot, so even a new game's zeros are written the first time.
    if (now == shown_) return;

    scoreText_->SetText(Format("{0} {1}", scoreTitle_, now.score));
    timeText_->SetText(Format("{0} {1}", timeTitle_, score->TimeString()));
    stepText_->SetText(Format("{0} {1}", stepTitle_, now.moves));
    if (const auto& levelId = now.levelId) {
        levelId_->SetText(Format("leveId:{0}", *levelId ? std::to_string(**levelId) : ""));
    }
    shown_ = now;
}

void UITop::GetTitleText() {
    scoreTitle_ = Localize("menu.score");
    timeTitle_ = Localize("menu.time");
    stepTitle_ = Localize("menu.moves");
    shown_.reset();
}

void UITop::ShowLeveId() {
    // Runs again on each change of the developer settings, and so can bring back a line that
    // HideLevel has hidden.
    levelId_->GetNode().SetActive(GMSetting::Instance()->GMEnable);
}

}  // namespace game
