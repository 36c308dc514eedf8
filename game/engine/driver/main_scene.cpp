/*
 * Creates the main scene from its template.
 */
#include "game/engine/driver/main_scene.h"

#include "platform/templates/template.h"

namespace game {

void LoadMainScene() {
    platform::Instantiate("Scenes/Main");
}

}  // namespace game
