#pragma once

#include <map>
#include <vector>

#include "framework/core/view/canvas_view.h"
#include "game/engine/views/poker.h"
#include "game/prelude.h"
#include "platform/motion/tweens.h"
#include "platform/ui/controls/button.h"

namespace game {

/// The foundations, by their stack ids.
enum class PokerQueueType { RozizidevOK1 = 7, RozizidevOK2 = 8, RozizidevOK3 = 9, RozizidevOK4 = 10 };

using Pokers = std::vector<Handle<Poker>>;
/// Each foundation's card views, ace first.
using PokerGroups = std::map<PokerQueueType, Pokers>;

/// The window of a win animation. It borrows the table's card views, plays until its time is up or the player
/// skips, hands the cards back and destroys itself. While it has them, the cards turn about their centres.
class GameVictoryAnimationBaseWin : public KDX::CanvasView {
public:
    static void Describe(TypeBuilder<GameVictoryAnimationBaseWin>& type);

    /// Takes the cards, which lie under `rawParent`, and begins.
    void SetPokerUIAsync(PokerGroups pokerViewsGroups, Node& rawParent, Button& clickToSkipBtn);
    /// Ends the animation at once.
    void Close();

    float TotalTimes() const { return totalTimes_; }
    /// The factor by which the window enlarges itself, and with it the units of its template.
    float ScaleRate() const { return scaleRate_; }
    void SetScaleRate(float rate) { scaleRate_ = rate; }
    /// Raises the "tap to skip" caption by that many screen pixels, as far as the toolbar has risen.
    void SetCaptionLift(float pixels) { captionLift_ = pixels; }
    Node* RawParent() const { return rawParent_; }
    Vec3 RawScale() const { return rawScale_; }
    Quat RawRot() const { return rawRot_; }
    const PokerGroups& PokerViewsGroups() const { return pokerViewsGroups_; }
    void SetPokerViewsGroups(PokerGroups groups) { pokerViewsGroups_ = std::move(groups); }
    /// All cards, foundation by foundation, ace first.
    const Pokers& GetPokers() const { return pokers_; }

    /// The cards in the order in which they come off the foundations: kings first.
    Poker& GetPokerWithFlayIndex(int i) const;
    void PlayDealOnePokerSound() const;
    /// Parks the cards far off the table, as they were otherwise, for the next deal to fetch.
    void ResetPokerItems();

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void OnPain();
    /// The animation itself. It is stopped, at whatever wait, when the window closes.
    virtual Routine Play() = 0;
    /// Both run before the cards are handed back, and again when the window is destroyed.
    virtual void OnBeforeDestroy() {}
    virtual void HandleCloseComplete();

    /// Every tween of a card must go through here, so that none outlives the window.
    Tween Track(Tween tween);
    /// Half transparent until it has arrived.
    void Fly(Poker& poker, Vec3 localPosition, float alphaInFlight, float seconds);
    Tween FadeTo(Poker& poker, float alpha, float seconds);
    /// One turn in that time, for ever; a positive direction is anticlockwise.
    Tween SpinEndlessly(Node& node, float direction, float secondsPerTurn);

    Handle<KDX::IView> clickToSkipText_;
    Handle<KDX::IView> content_;

private:
    Routine CloseWhenTimeIsUp();
    Routine ShowSkipButton();
    void Enlarge();

    float totalTimes_ = 8;
    Handle<Button> clickToSkipBtn_;
    float scaleRate_ = 1;
    float captionLift_ = 0;
    Handle<Node> rawParent_;
    Vec3 rawScale_{0};
    Quat rawRot_{0, 0, 0, 0};
    Vec2 rawPivot_{0};
    PokerGroups pokerViewsGroups_;
    Pokers pokers_;
    std::vector<Tween> tweens_;
    bool enlarged_ = false;
};

}  // namespace game
