#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "game/engine/model/card.h"
#include "game/engine/views/card_anim_event.h"
#include "game/engine/views/poker.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween.h"
#include "platform/ui/graphics/image.h"

namespace game {

/// The view of one card. The model changes at once; this follows it with a move or a clip.
class CardItem : public Poker {
public:
    enum class State { Idle = 0, Shake = 1, Moving = 2, Flip = 3, Drag = 4 };
    using Callback = std::function<void()>;

    static constexpr int FACED_DOWN = 0;
    static constexpr int FACED_UP = 1;
    static constexpr int INVISBLE = 2;
    static constexpr std::string_view CARD_FRONT_STYLE = "poker_s{0:D2}_{1}_{2}";
    static constexpr std::string_view CARD_FRONT_PORTRAIT_STYLE = "poker_s{0:D2}_{1}_portrait_{2}";
    static constexpr std::string_view CARD_BACK = "poker_back_s{0}";
    static constexpr std::array<std::string_view, 5> CARD_SUIT_STRING{"", "club", "heart", "spade", "diamond"};
    static constexpr float ANIM_MOVE_TIME = 0.3F;
    static constexpr std::string_view ANIM_SHAKE = "UIPoker_shake";
    static constexpr std::string_view ANIM_FILP_DOWN = "UIPoker_flopclose";
    static constexpr std::string_view ANIM_FILP_UP = "UIPoker_flopopen";

    static void Describe(TypeBuilder<CardItem>& type);
    /// The card must outlive the view.
    static CardItem& Create(Card& card, int style, Node& parent);

    /// The style whose atlas holds the faces of `style`.
    static int ConvertLoadStyle(int style);
    static SpritePtr LoadCardStyle(int style, std::string_view name);

    void SetCard(Card& card, int style);
    void SetCard(Card& card) { SetCard(card, style_); }
    Card& GetCard() const { return *card_; }
    int GetId() const { return card_->Id; }
    int GetSuit() const { return card_->Suit; }
    /// The card's `Value`. `GetValue` is the base view's, and means something else.
    int GetCardValue() const { return card_->Value; }
    int GetStackId() const { return card_->StackId; }
    bool IsUp() const { return card_->IsUp; }

    int GetStyle() const { return style_; }
    void SetStyle(int style);
    void SetCardImage(int suit, int value, int style);
    /// An unknown name leaves the back as it is.
    void SetCardback(std::string_view name);

    /// Turns the card and its view at once, cutting a shake or an animated turn short.
    void SetIsUp(bool isUp);
    void SetFlipUp() { SetIsUp(true); }
    void SetFlipDown() { SetIsUp(false); }

    State GetState() const { return state_; }
    void SetState(State state);
    /// At rest, or only shaking.
    bool IsIdle() const { return state_ < State::Moving; }

    // These three do nothing unless the state is `Idle`. A turn sets the card's face when its clip ends.
    void Shake() { PlayClip(State::Shake, ANIM_SHAKE); }
    void SetFlipUpAnim() { PlayClip(State::Flip, ANIM_FILP_UP); }
    void SetFlipDownAnim() { PlayClip(State::Flip, ANIM_FILP_DOWN); }

    /// Flies there in front of all other cards. A later move or placement takes the card over, but the callback
    /// still comes after `duration`.
    void MoveTo(Vec2 position, float duration, Callback callback = {});
    /// Jumps there, unless it is on its way there already.
    void PlaceAt(Vec2 position);
    /// Jumps to the end of a move that is under way.
    void FinishMove() { move_.Kill(true); }
    /// Stops moving, and drops the callbacks of all moves.
    void CancelMoves();

    void SaveOriginalPos() { originalPos_ = GetNode().AnchoredPosition(); }
    void ReturnToOriginalPos(Callback callback = {}) { MoveTo(originalPos_, ANIM_MOVE_TIME, std::move(callback)); }

private:
    void ListenToClips();
    void PlayClip(State state, std::string_view clip);
    /// Back to `Idle`, unless another state has taken over meanwhile.
    void Leave(State state);

    Card* card_ = nullptr;
    State state_ = State::Idle;
    int style_ = 1;
    Handle<Image> shadowImage_;
    Handle<Image> cardFrontImage_;
    Handle<Image> cardBackImage_;
    Handle<Node> cardFront_;
    Handle<Node> cardBack_;
    Handle<Node> pivot_;
    Handle<ClipPlayer> cardAnim_;
    Handle<CardAnimEvent> animEvent_;
    Vec2 originalPos_{};
    Tween move_;
    Vec2 moveTarget_{};
};

}  // namespace game
