#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/prelude.h"
#include "platform/input/handlers.h"
#include "platform/scene/component.h"

namespace KDX {

/// Plays a sound when its node is clicked. With an empty name it keeps a button silent.
class GraphicTouchEventAudioCtrl : public Component, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<GraphicTouchEventAudioCtrl>& type);

    void SetAudio(std::string name) { AudioName = std::move(name); }

    /// Unless it is disabled, its node's control is not interactable or the sound effects are muted.
    void Play();

    /// Where the pointer is on this node's rectangle, in world space; none when it is outside.
    std::optional<Vec3> isTouchOn(const PointerEvent& event) const;

    void OnPointerClick(const PointerEvent& /*event*/) override { Play(); }

    std::string AudioName;

protected:
    void OnDestroy() override { isDestroyed_ = true; }

private:
    bool isDestroyed_ = false;
};

}  // namespace KDX
