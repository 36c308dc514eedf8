#pragma once

#include "game/prelude.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// A strip with the ads' test buttons and the frame rate. It hides itself when it starts.
class UIDebugMenu : public Component {
public:
    static void Describe(TypeBuilder<UIDebugMenu>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<Button> adMediationBtn_;
    Handle<Button> openBtn_;
    Handle<Button> testBtn_;
    Handle<Text> fpsText_;
    int frameCount_ = 0;
    float timer_ = 0;
};

/// Marks a node, and does nothing.
class ShowFPS : public Component {
public:
    static void Describe(TypeBuilder<ShowFPS>& type);
};

}  // namespace game
