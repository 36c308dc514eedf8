/*
 * Builds message dialogs out of a title, a text and a list of button descriptions. The two short
 * Show overloads turn their callbacks into such a list and pass it to the third, which creates the
 * dialog, fills it through Set and then shows it. AddBtns clones the pattern button for every
 * entry, and a click goes through OnBtnClickCallback.
 */
#include "sdk/dialogs/qk_common_msg_dialog.h"

#include "platform/ui/graphics/image.h"
#include "sdk/base/qk_log.h"
#include "sdk/dialogs/ui_utils.h"

namespace QK {
namespace {

// From this many buttons on, the row uses the narrow spacing: two buttons stand 50 apart, three
// stand 10 apart.
constexpr std::size_t kCrowdedCount = 3;
constexpr float kSpacing = 50;
constexpr float kCrowdedSpacing = 10;

MsgBtnData OkButton(int id, Callback callback) {
    return {.id = id, .text = "Ok", .bgColor = UIUtils::ColorWithHtmlStr("#51C5C1"), .callback = std::move(callback)};
}

MsgBtnData CancelButton(int id, Callback callback) {
    return {
        .id = id, .text = "Cancel", .bgColor = UIUtils::ColorWithHtmlStr("#A9A9A9"), .callback = std::move(callback)};
}

}  // namespace

REFLECT(QKCommonMsgDialog) {
    type.Base<QKFloatDialog>();
    type.Field("uiTitle", &QKCommonMsgDialog::uiTitle_);
    type.Field("uiContent", &QKCommonMsgDialog::uiContent_);
    type.Field("btnItem", &QKCommonMsgDialog::btnItem_);
    type.Field("btnLayoutGroup", &QKCommonMsgDialog::btnLayoutGroup_);
}

void QKCommonMsgDialog::Show(std::string title, std::string content, Callback okCallback, Callback cancelCallback,
                             Node* parent) {
    // The list order is the order of the clones under the layout group, so "Cancel" precedes "Ok".
    Show(std::move(title), std::move(content),
         std::vector{CancelButton(1, std::move(cancelCallback)), OkButton(2, std::move(okCallback))}, parent);
}

void QKCommonMsgDialog::Show(std::string title, std::string content, Callback okCallback, Node* parent) {
    Show(std::move(title), std::move(content), std::vector{OkButton(1, std::move(okCallback))}, parent);
}

void QKCommonMsgDialog::Show(std::string title, std::string content, std::vector<MsgBtnData> buttons, Node* parent) {
    // Returning ahead of Create means that an empty list leaves no node behind.
    if (buttons.empty()) {
        QKLog::Warning("Msg dialog btnDatas is null");
        return;
    }
    auto& dialog = Create<QKCommonMsgDialog>(parent);
    dialog.Set(std::move(title), std::move(content), std::move(buttons));
    dialog.Show(true);
}

void QKCommonMsgDialog::Set(std::string title, std::string content, std::vector<MsgBtnData> buttons) {
    uiTitle_->SetText(std::move(title));
    uiContent_->SetText(std::move(content));
    btnDataList_ = std::move(buttons);
    AddBtns();
}

void QKCommonMsgDialog::AddBtns() {
    // A repeated Set replaces the row instead of adding to it. The exchange empties buttons_ at
    // once, ready for the new clones.
    for (const Handle<Node>& former : std::exchange(buttons_, {})) former->Destroy();
    btnLayoutGroup_->SetSpacing(btnDataList_.size() < kCrowdedCount ? kSpacing : kCrowdedSpacing);

    for (const MsgBtnData& data : btnDataList_) {
        Node& button = btnItem_->GetNode().Clone(&btnLayoutGroup_->GetNode());
        button.SetName(ToText(data.id));
        button.SetLocalScale(Vec3(1));
        // The pattern is inactive, and so is its clone until this call.
        button.SetActive(true);
        button.RequireComponent<Image>().SetColor(data.bgColor);
        if (Text* const label = button.GetComponentInChildren<Text>()) {
            label->SetText(data.text);
            label->SetColor(data.textColor);
            label->SetFontSize(static_cast<float>(data.textSize));
        }
        // The handler holds its own copy of the entry, since a later Set replaces btnDataList_.
        SetBtnOnClick(button.GetComponent<Button>(), [this, data] { OnBtnClickCallback(data); });
        buttons_.emplace_back(&button);
    }
}

// The callback runs while this dialog is still up. If it opens another float dialog, that one
// signs in with this one and takes the top, and the Close that follows leaves it there.
void QKCommonMsgDialog::OnBtnClickCallback(const MsgBtnData& data) {
    data.SefeCallback();
    Close(true);
}

}  // namespace QK
