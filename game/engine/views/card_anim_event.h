#pragma once

#include "game/prelude.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace game {

/// Passes the end events of the card and hint clips on to code.
class CardAnimEvent : public Component {
public:
    static void Describe(TypeBuilder<CardAnimEvent>& type);

    void OnShakeStop() const { shake.Raise(); }
    void OnFlipUpStop() const { flipUp.Raise(); }
    void OnFlipDownStop() const { flipDown.Raise(); }
    void OnHintStop() const { hint.Raise(); }

    Event<> shake;
    Event<> flipUp;
    Event<> flipDown;
    Event<> hint;
};

}  // namespace game
