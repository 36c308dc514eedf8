/*
 * Shows one page at a time and keeps the dots and buttons in step with it. All leafing goes
 * through `SetPageActive`, the one place that changes `page_`.
 */
#include "game/screens/guide/ui_guide.h"

#include <algorithm>

namespace game {

REFLECT(UIGuide) {
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UIGuide::closeBtn_);
    type.Field("pages", &UIGuide::pages_);
    type.Field("dots", &UIGuide::dots_);
    type.Field("previousBtn", &UIGuide::previousBtn_);
    type.Field("nextBtn", &UIGuide::nextBtn_);
    type.Field("doneBtn", &UIGuide::doneBtn_);
    type.Method("OnCloseClick", &UIGuide::OnCloseClick);
    type.Method("OnNextClick", &UIGuide::OnNextClick);
    type.Method("OnPreClick", &UIGuide::OnPreClick);
}

void UIGuide::OnStart() {
    closeBtn_->onClick.Add(*this, &UIGuide::OnCloseClick);
}

void UIGuide::SetPageActive(int curPage) {
    const int last = static_cast<int>(pages_.size()) - 1;
    // With three pages, 5 becomes 2 and -1 becomes 0. Without pages `last` is -1, and the inner
    // `max` keeps the range valid.
    page_ = std::clamp(curPage, 0, std::max(last, 0));
    for (int i = 0; i <= last; ++i) {
        pages_[i]->SetActive(i == page_);
        // There must be at least as many dots as pages, each with a child.
        dots_->Child(i).Child(0).SetActive(i == page_);
    }
    previousBtn_->SetInteractable(page_ > 0);
    nextBtn_->SetActive(page_ < last);
    doneBtn_->SetActive(page_ == last);
}

}  // namespace game
