#include "platform/host/app.h"
#include "platform/templates/template.h"

int main(int argc, char** argv) {
    return platform::RunApp(argc, argv,
                            {
                                .title = "Zazevovu widget gallery",
                                .folderName = "zazevovu-gallery",
                                .icon = "Textures/UI/icon_themes",
                                .start = [] { platform::Instantiate("Root"); },
                            });
}
