/*
 * Builds a message box, fills it in and hands it to the UI controller to show. The static helpers
 * all end in the full Show, which picks a template and stores both callbacks in the new box. Every
 * style's buttons lead to OnOkClick or OnCancelClick, and these pass through Answer, so a box
 * reports one choice however often it is clicked.
 */
#include "game/screens/notices/ui_message_dialog.h"

#include "game/screens/hub/ui_controller.h"

namespace game {

REFLECT(UIMessageDialog) {
    type.Base<UIMyDialog>();
    type.Field("titleText", &UIMessageDialog::titleText_);
    type.Field("contentText", &UIMessageDialog::contentText_);
    type.Field("closeBtn", &UIMessageDialog::closeBtn_);
    type.Field("styleNY_okBtn", &UIMessageDialog::styleNY_okBtn_);
    type.Field("styleY_okBtn", &UIMessageDialog::styleY_okBtn_);
    type.Field("cancelBtn", &UIMessageDialog::cancelBtn_);
    type.Field("styleYN_okBtn", &UIMessageDialog::styleYN_okBtn_);
    type.Field("styleYN_cancelBtn", &UIMessageDialog::styleYN_cancelBtn_);
    type.Field("styleNY", &UIMessageDialog::styleNY_);
    type.Field("styleY", &UIMessageDialog::styleY_);
    type.Field("styleYN", &UIMessageDialog::styleYN_);
}

void UIMessageDialog::Show(const std::string& title, Style style, const std::string& content, Callback cancelCallback,
                           Callback comfirmCallback, Node& parent) {
    // An empty title selects the "UINYBox" template instead of the usual one.
    auto& box = Create<UIMessageDialog>(parent, title.empty() ? "UINYBox" : "UIMessageDialog");
    box.SetStyle(style);
    box.SetTitle(title);
    box.SetContent(content);
    box.okCallback_ = std::move(comfirmCallback);
    box.cancelCallback_ = std::move(cancelCallback);
    UIController::Instance()->Show(&box, true);
}

void UIMessageDialog::Show(const std::string& title, const std::string& content, Callback comfirmCallback,
                           Node& parent) {
    // The cancel callback is left empty, so cancelling merely closes the box.
    ShowNY(title, content, {}, std::move(comfirmCallback), parent);
}

void UIMessageDialog::ShowNY(const std::string& title, const std::string& content, Callback cancelCallback,
                             Callback comfirmCallback, Node& parent) {
    Show(title, Style::NY, content, std::move(cancelCallback), std::move(comfirmCallback), parent);
}

void UIMessageDialog::ShowYN(const std::string& title, const std::string& content, Callback cancelCallback,
                             Callback comfirmCallback, Node& parent) {
    Show(title, Style::YN, content, std::move(cancelCallback), std::move(comfirmCallback), parent);
}

void UIMessageDialog::OnStart() {
    // The buttons of all styles are bound, whichever one is shown, so a template must provide each
    // of them.
    for (Button* button : {styleNY_okBtn_, styleY_okBtn_, styleYN_okBtn_}) {
        button->onClick.Add(*this, &UIMessageDialog::OnOkClick);
    }
    for (Button* button : {cancelBtn_, closeBtn_, styleYN_cancelBtn_}) {
        button->onClick.Add(*this, &UIMessageDialog::OnCancelClick);
    }
}

void UIMessageDialog::SetStyle(Style style) {
    styleY_->SetActive(style == Style::Comfirm);
    styleNY_->SetActive(style == Style::NY);
    styleYN_->SetActive(style == Style::YN);
}

void UIMessageDialog::SetTitle(const std::string& title) {
    // The title text is optional in a template; without one the title is dropped.
    if (titleText_) titleText_->SetText(title);
}

void UIMessageDialog::OnOkClick() {
    // The callback runs before Close, so it still finds the box open.
    Answer(okCallback_);
    Close(true);
}

void UIMessageDialog::OnCancelClick() {
    Answer(cancelCallback_);
    Close(true);
}

void UIMessageDialog::Answer(const Callback& callback) {
    // The exchange comes first, so even a click without a callback uses up the answer. If OK is
    // clicked and then Cancel during the closing animation, only okCallback_ runs.
    if (!std::exchange(answered_, true) && callback) callback();
}

}  // namespace game
