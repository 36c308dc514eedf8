/*
 * Gives a float dialog the reflected handlers Exit and Cancel. Exit closes the window before
 * sending the app back.
 */
#include "sdk/dialogs/qk_quit_window.h"

#include "sdk/base/utils.h"

namespace QK {

REFLECT(QKQuitWindow) {
    type.Base<QKFloatDialog>();
    type.Method("Exit", &QKQuitWindow::Exit);
    type.Method("Cancel", &QKQuitWindow::Cancel);
}

void QKQuitWindow::Exit() {
    Close(true);
    Utils::SentToBack();
}

}  // namespace QK
