#pragma once

#include "sdk/dialogs/qk_float_dialog.h"

namespace QK {

class QKQuitWindow final : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<QKQuitWindow>& type);

    /// Sends the app to the background instead of ending it.
    void Exit();
    void Cancel() { Close(true); }
};

}  // namespace QK
