/*
 * Declares a calendar cell that is reused for different dates: its owner creates it under a node,
 * dates it and listens for taps, while the cell itself keeps only the date and its looks.
 */
#pragma once

#include <functional>

#include "game/prelude.h"
#include "platform/motion/clip_player.h"
#include "platform/time/date_time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// One day of the calendar.
class UIDailyDateItem : public Component {
public:
    static void Describe(TypeBuilder<UIDailyDateItem>& type);

    static UIDailyDateItem& Create(Node& parent);

    void Show(bool active) const { GetNode().SetActive(active); }
    /// Leaves the day unselected.
    void SetDate(DateTime date, bool done, bool isFuture);
    // Meaningful only after the first `SetDate`.
    DateTime Date() const { return dateTime_; }
    void SetSelectd(bool selected) const;
    void SetDone(bool done) const { uiDoneGo_->SetActive(done); }
    void SetDailyText(const std::string& text) const;
    // The button's state is the only record of whether the day is playable.
    bool IsClickAble() const { return uiButton_->IsInteractable(); }

    // Receives the tapped item itself, so one handler can serve all cells. Selecting is left to
    // that handler.
    std::function<void(UIDailyDateItem&)> tapCallback;

protected:
    void OnStart() override;

private:
    void OnItemClick();

    Handle<Node> uiDoneGo_;
    Handle<Node> uiPastGo_;
    Handle<Node> uiFutureGo_;
    Handle<Node> uiSelectedGo_;
    Handle<Button> uiButton_;
    Handle<Text> uiPastText_;
    Handle<Text> uiFutureText_;
    Handle<Text> uiSelectedText_;
    Handle<ClipPlayer> selectedAnim_;

    DateTime dateTime_;
};

}  // namespace game
