/*
 * Registers the ad break overlay for reflection as a QKFloatDialog, adding nothing else.
 */
#include "sdk/dialogs/qk_ad_break.h"

namespace QK {

REFLECT(QKAdBreak) {
    type.Base<QKFloatDialog>();
}

}  // namespace QK
