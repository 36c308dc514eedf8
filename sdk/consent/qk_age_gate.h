#pragma once

#include <string>

#include "platform/motion/clip_player.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/text.h"
#include "sdk/dialogs/qk_float_dialog.h"

namespace QK {

/// Asks for the user's age with a slider.
class QKAgeGate final : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<QKAgeGate>& type);

    /// The callback runs when the dialog has closed, or at once when the age is known already.
    static void ShowAgeGate(Node* parentTrans, std::string priacyUrl, Callback confirmCallback);

    void OnAgedChanged(float value);
    void OnPriacyBtnClick() const;
    /// A tap beside the slider moves it too.
    void OnBGClick(const PointerEvent& data);
    void OnConfirmBtnClick();

private:
    void OnStart() override;
    void BeforeShow() override { OnAgedChanged(0); }

    Handle<Slider> uiSlider_;
    Handle<Button> uiConfirmBtn_;
    Handle<Button> uiPriacyBtn_;
    Handle<Text> uiAgeText_;
    Handle<ClipPlayer> uiShakeAni_;
    std::string priacyUrl_;
    int age_ = 0;
};

}  // namespace QK
