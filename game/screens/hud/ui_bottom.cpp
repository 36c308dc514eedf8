/*
 * Slides the toolbar between two fixed poses and keeps its counters, buttons and developer area in
 * step with the player's data and settings. At the start it subscribes to the messages and then
 * runs the setters once itself, so the first picture does not wait for a message. Handlers that
 * take no argument read the current value from the managers, while the others get it with the
 * message. The slide, the toggle and the arrow's setter share `menuActive`, which tells where the
 * toolbar is or is heading.
 */
#include "game/screens/hud/ui_bottom.h"

#include <stdexcept>

#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/localization/local_numbers.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/settings/setting_manager.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"

namespace game {
namespace {

struct Pose {
    Vec2 panel;
    Vec2 wand;
    Vec2 arrow;
    float arrowAngle;
};

constexpr Pose kShown{.panel = {0, 0}, .wand = {-40, 340}, .arrow = {0, 320}, .arrowAngle = 0};
// Compared with the shown pose, the panel's y drops by 600 and the arrow's by only 248, from 320
// to 72, while the wand's x goes from -40 to 500.
constexpr Pose kHidden{.panel = {0, -600}, .wand = {500, 340}, .arrow = {0, 72}, .arrowAngle = -180};
constexpr float kSlideSeconds = 0.5F;

// An index into `btnTrans_`, counted from zero, so the template has to list the undo button fifth.
constexpr std::size_t kUndoButton = 4;
constexpr int kLastAnimationId = 4;

}  // namespace

REFLECT(UIBottom) {
    type.Base<Component>();
    type.Field("pannel", &UIBottom::pannel_);
    type.Field("arrow", &UIBottom::arrow);
    type.Field("starText", &UIBottom::starText_);
    type.Field("magicWandText", &UIBottom::magicWandText_);
    type.Field("magicWandTrans", &UIBottom::magicWandTrans_);
    type.Field("btnTrans", &UIBottom::btnTrans_);
    type.Field("newThemeTip", &UIBottom::newThemeTip_);
    type.Field("imgUndo", &UIBottom::imgUndo_);
    type.Field("imgUndo_disible", &UIBottom::imgUndo_disible_);
    type.Field("imgMagicWandGetProgress", &UIBottom::imgMagicWandGetProgress_);
    type.Field("PlayAnimationDebugId", &UIBottom::PlayAnimationDebugId_);
    type.Field("UIDebug", &UIBottom::UIDebug_);
    // The template binds its buttons to these names, so renaming a method must not change the
    // string.
    type.Method("ToggleBottom", &UIBottom::ToggleBottom);
    type.Method("SetAnimationId", &UIBottom::SetAnimationId);
    type.Method("ThrowExeption", &UIBottom::ThrowExeption);
}

void UIBottom::OnStart() {
    AddListeners();
    // Sets `menuActive` before SetArrowActive reads it, so a toolbar without its arrow does not
    // start a second slide.
    ShowBottom(true);
    SetMenuBottons();
    SetStar();
    SetMagicWandText();
    SetUndoBtnActive(false);
    SetArrowActive(SettingManager::Instance()->ToggleToolbar());
    SetMagicWandGetProgress(PlayerManager::Instance()->WinProgress());
    ShowNewThemeTip();
    ShowDeveloperArea();
}

void UIBottom::AddListeners() {
    EventManager::AddListener(MsgType::UI_ShowBottom, *this, &UIBottom::ToggleBottom);
    EventManager::AddListener(MsgType::Game_LeftHandLayout, *this, &UIBottom::SetMenuBottons);
    EventManager::AddListener(MsgType::UI_PlayerStarChanged, *this, &UIBottom::SetStar);
    EventManager::AddListener(MsgType::UI_MagicRefresh, *this, &UIBottom::SetMagicWandText);
    EventManager::AddListener(MsgType::UI_NewThemeChanged, *this, &UIBottom::ShowNewThemeTip);
    EventManager::AddListener(MsgType::UI_GMSettingChanged, *this, &UIBottom::ShowDeveloperArea);
    // This message names the state it wants, whereas UI_ShowBottom flips whichever state is
    // current.
    EventManager::AddDataListener(MsgType::UI_ShowBottomState, *this, &UIBottom::ShowBottom);
    EventManager::AddDataListener(MsgType::UI_ToggleToolbar, *this, &UIBottom::SetArrowActive);
    EventManager::AddDataListener(MsgType::UI_UpdateUndoBtnState, *this, &UIBottom::SetUndoBtnActive);
    EventManager::AddDataListener(MsgType::UI_UpdateMagicWandGetProgress, *this, &UIBottom::SetMagicWandGetProgress);
}

void UIBottom::ShowBottom(bool active) {
    // Changes at once rather than when the tweens end, so a toggle in the middle of a slide asks
    // for the opposite pose.
    menuActive = active;
    const Pose& pose = active ? kShown : kHidden;
    TweenAnchoredPosition(*pannel_, pose.panel, kSlideSeconds);
    TweenAnchoredPosition(*magicWandTrans_, pose.wand, kSlideSeconds);
    TweenAnchoredPosition(*arrow, pose.arrow, kSlideSeconds);
    TweenRotation(*arrow, {0, 0, pose.arrowAngle}, kSlideSeconds);
}

void UIBottom::SetMenuBottons() {
    const bool leftHand = SettingManager::Instance()->LeftHand();
    // Each button in turn goes to one end of its siblings. Sending A, B, C to the back gives A, B,
    // C, and sending them to the front gives C, B, A. The result does not depend on the order
    // before, so the call can be repeated.
    for (Node* button : btnTrans_) leftHand ? button->SetAsFirstSibling() : button->SetAsLastSibling();
}

void UIBottom::SetStar() {
    starText_->SetText(NumberText(PlayerManager::Instance()->Star()));
}

void UIBottom::SetMagicWandText() {
    const int count = PlayerManager::Instance()->MagicCount();
    // A count of zero shows a plus sign instead of a number; 3 shows as "3".
    magicWandText_->SetText(count == 0 ? "+" : std::to_string(count));
}

void UIBottom::SetUndoBtnActive(bool active) {
    imgUndo_->GetNode().SetActive(active);
    imgUndo_disible_->GetNode().SetActive(!active);
    // The two images only change the look; this is what makes the button accept or refuse taps.
    // `at` throws if the list holds fewer than five buttons.
    btnTrans_.at(kUndoButton)->RequireComponent<Button>().SetInteractable(active);
}

void UIBottom::SetArrowActive(bool active) {
    arrow->SetActive(active);
    // The slide is skipped when the toolbar is already in view. Switching the arrow on leaves the
    // toolbar where it is.
    if (!active && !menuActive) ShowBottom(true);
}

void UIBottom::SetMagicWandGetProgress(int winProgress) {
    // The cast keeps the fraction: half of the maximum fills 0.5 of the image, where a division of
    // integers would give 0.
    imgMagicWandGetProgress_->SetFillAmount(static_cast<float>(winProgress) / PlayerManager::WinProgressMax);
}

void UIBottom::ShowNewThemeTip() {
    newThemeTip_->SetActive(PlayerManager::Instance()->GetUserTheme().HasNewTheme());
}

void UIBottom::ShowDeveloperArea() {
    UIDebug_->SetActive(GMSetting::Instance()->GMEnable);
}

void UIBottom::SetAnimationId() {
    // A reference, so the assignment below changes the driver's own setting and not a copy.
    std::optional<int>& id = ZazevovuManager::Instance()->VictoryAnimationId;
    const int next = id.value_or(0) + 1;
    // None counts as 0, so the taps go from none to 1, 2, 3 and 4; the next would be 5, which is
    // past the last and gives none again.
    id = next <= kLastAnimationId ? std::optional(next) : std::nullopt;
    // An id of 3 shows as "VA-0003", and none shows as the word for random.
    PlayAnimationDebugId_->SetText(id ? Format("VA-{0:D4}", *id) : "随机");
}

void UIBottom::ThrowExeption() {
    // The text tells whoever reads the report that this is a test and needs no handling.
    throw std::runtime_error("这是一个测试异常，不用处理");
}

}  // namespace game
