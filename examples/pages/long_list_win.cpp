// A `LoopScrollView` has only the rows that are in view, however long its list is.

#include "examples/pages/card.h"
#include "framework/views/windows/window_of.h"
#include "framework/widgets/lists/loop_scroll_view.h"

namespace gallery {

class LongListData : public ViewDataBase {
public:
    static void Describe(TypeBuilder<LongListData>& type) {
        type.Base<ViewDataBase>();
        type.Field("List", &LongListData::numbers_);
    }

private:
    static constexpr int kCount = 10'000;
    static constexpr std::array kMedals{"Textures/UI/medal_bronze", "Textures/UI/medal_silver",
                                        "Textures/UI/medal_gold"};

    void OnInit() override {
        for (int i = 0; i < kCount; ++i) numbers_->Add(Make<Card>(std::to_string(i + 1), kMedals[i % kMedals.size()]));
    }

    Cards numbers_ = Make<ViewDataList<Card>>();
};

struct LongListWin : WindowOf<LongListData> {
    static void Describe(TypeBuilder<LongListWin>& type);

    void ToFirst() const { list->JumpTo(0); }
    void ToLast() const { list->JumpTo(list->RowCount() - 1); }

    Handle<LoopScrollView> list;
};

REFLECT(LongListWin) {
    type.Base<WindowOf<LongListData>>();
    type.Field("List", &LongListWin::list);
    type.Method("Left_ClickHandler", &LongListWin::ToFirst);
    type.Method("Right_ClickHandler", &LongListWin::ToLast);
}

}  // namespace gallery
