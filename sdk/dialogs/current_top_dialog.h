#pragma once

#include "framework/core/scene_singleton.h"
#include "sdk/dialogs/qk_view.h"

namespace QK {

/// Knows the dialog that the next float dialog will float on.
class CurrentTopDialog final : public Singleton<CurrentTopDialog> {
public:
    static void Describe(TypeBuilder<CurrentTopDialog>& type) { type.Base<Component>(); }

    /// For a dialog that closes.
    void Forget(const QKView& dialog) {
        if (mCurrentTopDialog == &dialog) mCurrentTopDialog = nullptr;
    }

    Handle<QKView> mCurrentTopDialog;
};

}  // namespace QK
