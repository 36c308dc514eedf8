#pragma once

#include "sdk/dialogs/qk_float_dialog.h"

namespace QK {

/// The overlay that announces an ad a second before it comes.
class QKAdBreak final : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<QKAdBreak>& type);
};

}  // namespace QK
