#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/linear_layout.h"
#include "sdk/dialogs/qk_float_dialog.h"

namespace QK {

struct MsgBtnData {
    void SefeCallback() const {
        if (callback) callback();
    }

    int id = 0;
    std::string text;
    Color textColor{1, 1, 1, 1};
    Color bgColor{0, 0, 0, 1};
    int textSize = 35;
    Callback callback;
};

/// A title, a text and a row of buttons, each of which closes the dialog after its callback.
class QKCommonMsgDialog final : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<QKCommonMsgDialog>& type);

    using QKFloatDialog::Show;
    /// With "Cancel" and "Ok".
    static void Show(std::string title, std::string content, Callback okCallback, Callback cancelCallback,
                     Node* parent);
    /// With "Ok" alone.
    static void Show(std::string title, std::string content, Callback okCallback, Node* parent);
    /// Shows nothing without buttons.
    static void Show(std::string title, std::string content, std::vector<MsgBtnData> buttons, Node* parent);

    void Set(std::string title, std::string content, std::vector<MsgBtnData> buttons);

private:
    void AddBtns();
    void OnBtnClickCallback(const MsgBtnData& data);

    Handle<Text> uiTitle_;
    Handle<Text> uiContent_;
    /// The inactive pattern of a button: an `Image`, with a `Text` below it.
    Handle<Button> btnItem_;
    Handle<HorizontalLayout> btnLayoutGroup_;
    std::vector<Handle<Node>> buttons_;
    std::vector<MsgBtnData> btnDataList_;
};

}  // namespace QK
