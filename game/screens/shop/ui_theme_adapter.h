#pragma once

#include "game/prelude.h"
#include "platform/scene/node.h"

namespace game {

/// Makes a background picture a square that covers the screen whichever way the device is held.
class UIThemeAdapter : public Component {
public:
    static void Describe(TypeBuilder<UIThemeAdapter>& type);

    void SetBgAdpter() const;

protected:
    void OnStart() override { bgImageTrans_ = GetNode().Find("Content/Center/ImgBg"); }

private:
    Handle<Node> bgImageTrans_;
};

}  // namespace game
