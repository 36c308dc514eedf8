/*
 * Registers the ad's tap for reflection, on top of what ModalScreen registers.
 */
#include "platform/standins/mediation/house_ad.h"

#include "platform/reflection/reflect.h"

namespace platform::standins {

REFLECT(HouseAd) {
    type.Base<ModalScreen>();
    type.Method("Click", &HouseAd::Click);
}

}  // namespace platform::standins
