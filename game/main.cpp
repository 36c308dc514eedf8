/*
 * Hands the platform the game's title, folder name, icon and start function, and returns the
 * result of the run as the exit code.
 */
#include "game/engine/driver/main_scene.h"
#include "platform/host/app.h"

int main(int argc, char** argv) {
    return platform::RunApp(argc, argv,
                            {
                                .title = "Zazevovu",
                                .folderName = "zazevovu",
                                .icon = "Textures/Logo/app_icon",
                                .start = game::LoadMainScene,
                            });
}
