#pragma once

#include <vector>

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"

namespace game {

/// A window of pages to leaf through. Every opening starts at the first.
class UIGuide : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIGuide>& type);

    void OnCloseClick() { Close(true); }
    void OnNextClick() { SetPageActive(page_ + 1); }
    void OnPreClick() { SetPageActive(page_ - 1); }

    /// The index is clamped.
    void SetPageActive(int curPage);

protected:
    void OnStart() override;
    void BeforeShow() override { SetPageActive(0); }

private:
    Handle<Button> closeBtn_;
    std::vector<Handle<Node>> pages_;
    int page_ = 0;

    Handle<Node> dots_;  // A dot for each page, whose child marks the page shown.
    Handle<Button> previousBtn_;
    Handle<Node> nextBtn_;
    Handle<Node> doneBtn_;  // Takes the place of the next button on the last page.
};

}  // namespace game
