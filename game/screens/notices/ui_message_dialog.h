#pragma once

#include <string>

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// A question or a notice, built anew for each use. It gets one answer: any way out but OK counts as cancel.
class UIMessageDialog : public UIMyDialog {
public:
    /// The buttons: OK alone, cancel before OK, or yes before no.
    enum class Style { Comfirm = 0, NY = 1, YN = 2 };

    static void Describe(TypeBuilder<UIMessageDialog>& type);

    // These open through the hub, which may refuse. An empty title gives a box without one.
    static void Show(const std::string& title, Style style, const std::string& content, Callback cancelCallback,
                     Callback comfirmCallback, Node& parent);
    static void Show(const std::string& title, const std::string& content, Callback comfirmCallback, Node& parent);
    static void ShowNY(const std::string& title, const std::string& content, Callback cancelCallback,
                       Callback comfirmCallback, Node& parent);
    static void ShowYN(const std::string& title, const std::string& content, Callback cancelCallback,
                       Callback comfirmCallback, Node& parent);

    void SetStyle(Style style);
    void SetTitle(const std::string& title);
    void SetContent(const std::string& content) { contentText_->SetText(content); }

    void OnOkClick();
    void OnCancelClick();

protected:
    void OnStart() override;
    void BeforeClose() override { Answer(cancelCallback_); }

private:
    void Answer(const Callback& callback);

    Handle<Text> titleText_;
    Handle<Text> contentText_;
    Handle<Button> closeBtn_;
    Handle<Button> styleNY_okBtn_;
    Handle<Button> styleY_okBtn_;
    Handle<Button> cancelBtn_;
    Handle<Button> styleYN_okBtn_;
    Handle<Button> styleYN_cancelBtn_;
    Callback okCallback_;
    Callback cancelCallback_;
    Handle<Node> styleNY_;
    Handle<Node> styleY_;
    Handle<Node> styleYN_;
    bool answered_ = false;
};

}  // namespace game
