/*
 * Subscribes on start to the button and the toggle of its own node, whichever are there, and plays
 * the same click sound for both.
 */
#include "game/screens/kit/button_sound.h"

#include "game/services/sound/sound_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"

namespace game {

REFLECT(ButtonSound) {
    type.Base<Component>();
    type.Field("OnlyPlayOnForToggle", &ButtonSound::OnlyPlayOnForToggle);
}

void ButtonSound::OnStart() {
    if (auto* const button = GetNode().GetComponent<Button>()) {
        button->onClick.Add(*this, [] { PlaySound(SoundRes::btn_click); });
    }
    if (auto* const toggle = GetNode().GetComponent<Toggle>()) {
        toggle->onValueChanged.Add(*this, [this](bool on) {
            // With OnlyPlayOnForToggle set, a switch between two tabs sounds once, for the one
            // that goes on.
            if (on || !OnlyPlayOnForToggle) PlaySound(SoundRes::btn_click);
        });
    }
}

}  // namespace game
