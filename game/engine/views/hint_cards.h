#pragma once

#include <functional>
#include <vector>

#include "game/engine/views/stack_item.h"

namespace game {

/// Shows one hint and then destroys itself. It never touches the model or the real views.
class HintCards : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ANIM_HINT = "UICard_Hints";

    static void Describe(TypeBuilder<HintCards>& type);
    static HintCards& Create(Node& parent, Vec3 localPosition = {});

    /// Lets ghosts of the views glide to the stack.
    void MoveCards(const std::vector<CardItem*>& views, const StackItem& destination, Callback callback);
    /// Pulses on the stock.
    void MainStack(const StackItem& destination, Callback callback);

    /// Vanishes now. The callback still comes.
    void Hide() { SetHintGameObjActivie(false); }
    void SetHintGameObjActivie(bool active);

private:
    void ShowAt(Vec2 position, Callback callback);
    void PlayHintAnim() { hintAnim_->Play(ANIM_HINT); }
    void OnHintAnimCallback();
    void OnHintComplete(float delay);
    void Complete();

    Handle<Node> cardsTrans_;
    Handle<Node> hintTrans_;
    Handle<ClipPlayer> hintAnim_;
    Handle<CardAnimEvent> cardAnimEvent_;
    Callback hintAnimCallback_;
};

}  // namespace game
