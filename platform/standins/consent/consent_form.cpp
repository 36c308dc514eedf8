/*
 * Exposes the form to reflection and turns the choice into the result of Answer.
 */
#include "platform/standins/consent/consent_form.h"

#include "platform/reflection/reflect.h"

namespace platform::standins {

REFLECT(ConsentForm) {
    type.Base<ModalScreen>();
    type.Method("Choose", &ConsentForm::Choose);
}

void ConsentForm::Choose(bool agree) {
    // Closing comes first, so whoever awaits the answer goes on after it.
    Close();
    answer_.Complete(agree);
}

}  // namespace platform::standins
