/*
 * Shows one calendar day in its past, future, solved and selected looks, and reports taps through
 * `tapCallback`. The owner calls `SetDate` for each new month, which resets every one of these
 * looks; `SetDone` and `SetSelectd` then change one at a time.
 */
#include "game/screens/daily/ui_daily_date_item.h"

#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"

namespace game {

REFLECT(UIDailyDateItem) {
    type.Name("Pento.UIDailyDateItem");
    type.Base<Component>();
    type.Field("uiDoneGo", &UIDailyDateItem::uiDoneGo_);
    type.Field("uiPastGo", &UIDailyDateItem::uiPastGo_);
    type.Field("uiFutureGo", &UIDailyDateItem::uiFutureGo_);
    type.Field("uiSelectedGo", &UIDailyDateItem::uiSelectedGo_);
    type.Field("uiButton", &UIDailyDateItem::uiButton_);
    type.Field("uiPastText", &UIDailyDateItem::uiPastText_);
    type.Field("uiFutureText", &UIDailyDateItem::uiFutureText_);
    type.Field("uiSelectedText", &UIDailyDateItem::uiSelectedText_);
    type.Field("selectedAnim", &UIDailyDateItem::selectedAnim_);
}

UIDailyDateItem& UIDailyDateItem::Create(Node& parent) {
    return Instantiate("Prefabs/UIDailyDateItem", &parent).RequireComponent<UIDailyDateItem>();
}

void UIDailyDateItem::OnStart() {
    uiButton_->onClick.Add(*this, &UIDailyDateItem::OnItemClick);
}

void UIDailyDateItem::OnItemClick() {
    // An item without a callback ignores the tap.
    if (tapCallback) tapCallback(*this);
}

// A future day gets a disabled button, which is also what `IsClickAble` reads, so the owner cannot
// select it either.
void UIDailyDateItem::SetDate(DateTime date, bool done, bool isFuture) {
    dateTime_ = date;
    SetDailyText(std::to_string(date.Day()));
    SetDone(done);
    uiPastGo_->SetActive(!isFuture);
    uiFutureGo_->SetActive(isFuture);
    uiButton_->SetInteractable(!isFuture);
    SetSelectd(false);
}

void UIDailyDateItem::SetSelectd(bool selected) const {
    uiSelectedGo_->SetActive(selected);
    if (selected) {
        selectedAnim_->Play();
    } else {
        selectedAnim_->Stop();
    }
}

void UIDailyDateItem::SetDailyText(const std::string& text) const {
    // All three labels get the number, because the looks are switched later without setting the
    // text again.
    for (Text* label : {uiPastText_, uiFutureText_, uiSelectedText_}) label->SetText(text);
}

}  // namespace game
