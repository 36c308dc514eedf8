#pragma once

#include <optional>
#include <vector>

#include "game/screens/daily/ud_daily.h"
#include "game/screens/daily/ui_daily_date_item.h"
#include "game/screens/daily/ui_medal.h"
#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"

namespace game {

/// The calendar of the daily challenge: this month up to today and the whole of the last, with crowns and medals.
class UIDaily : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIDaily>& type);

    /// Whether the guide is to open by itself: once, for a player without a crown.
    static bool PopGuid();

    /// What to celebrate at the next showing. Its flags are cleared as their animations play.
    std::optional<UDDaily> udDaily;

protected:
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;

private:
    void InitCalendarItem();
    void ShowDaily();
    void ShowMonthCalendar(int year, int month);
    void SetMonthTitle(DateTime month) const;
    void SetNextBtnActive(bool active) const;
    void SetSelectedDateItem(UIDailyDateItem& item);
    void UpdateStatisticsInfo(DateTime date) const;
    void UpdateMetalBar(int year, int month) const;
    /// Null when that day's month is not the one shown.
    UIDailyDateItem* FindItem(DateTime date) const;

    void ShowGetCrownAnim();
    Routine DoShowGetCrownAnim();
    void ShowDailyItemCrown(DateTime date) const;
    void DailyPlay(DateTime day) const;

    void OnCloseClick() { Dismiss(); }
    void OnPreBtnClick();
    void OnNextBtnClick();
    void OnPlayBtnClick();
    void OnReplayBtnClick() { OnPlayBtnClick(); }
    void OnGuideBtnClick() const;
    void OnDateItemClick(UIDailyDateItem& item);
    void OnNtfValueChanged(bool value) const;
    void GM_Click_1() const;
    void GM_Click_2() const;

    Handle<Button> closeBtn_;
    Handle<Button> nextMonthBtn_;
    Handle<Button> preMonthBtn_;
    Handle<Button> playBtn_;
    Handle<Button> replayBtn_;
    Handle<Button> guideBtn_;
    Handle<Node> calendarTrans_;
    Handle<Image> nextImageNomal_;
    Handle<Image> nextImageNone_;
    Handle<Image> preImageNomal_;
    Handle<Image> preImageNone_;
    Handle<Text> monthTitleText_;
    Handle<Slider> medalSlider_;
    Handle<Text> medalDaysText_;
    std::vector<Handle<UIMedal>> medalCompleteIcons_;
    Handle<ClipPlayer> getCrownAnim_;
    Handle<Node> getCrownGo_;
    Handle<Toggle> ntfToggle_;

    std::vector<Handle<UIDailyDateItem>> dailyItemList_;
    Handle<UIDailyDateItem> selectedDateItem_;
    /// Taken at the tap, because the crown's routine may move the selection while the window closes.
    std::optional<DateTime> dayToPlay_;
};

}  // namespace game
