/*
 * Shows the amount in data and, after closing, tells listeners to refresh.
 */
#include "game/screens/rewards/ui_collect_gift.h"

#include "game/services/messages/event_manager.h"
#include "platform/text/format.h"

namespace game {

REFLECT(UICollectGift) {
    type.Name("Pento.UICollectGift");
    type.Base<UIMyDialog>();
    type.Field("okBtn", &UICollectGift::okBtn_);
    type.Field("countText", &UICollectGift::countText_);
}

void UICollectGift::OnStart() {
    okBtn_->onClick.Add(*this, &UICollectGift::OnOkBtnClick);
}

void UICollectGift::BeforeShow() {
    // The owner has to fill data before showing the window, as the text is not updated later.
    countText_->SetText(Format("+ {0}", data.count));
}

void UICollectGift::AfterClose() {
    // Posted on closing, whether or not OK was the way out.
    EventManager::PostMessage(MsgType::UI_MagicRefresh);
}

}  // namespace game
