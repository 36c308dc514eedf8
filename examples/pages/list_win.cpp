// A `NoLoopScrollView` has an item for every entry, and rebuilds them from its pool when it is given another list.

#include <algorithm>

#include "examples/app/page_data.h"
#include "examples/pages/card.h"
#include "framework/views/windows/window_of.h"

namespace gallery {

class ListData : public PageData {
public:
    static void Describe(TypeBuilder<ListData>& type) {
        type.Base<ViewDataBase>();
        type.Field("List", &ListData::prizes_);
    }

    void Grow(int by) {
        const int count = std::max(prizes_->Count() + by, 1);
        MvcmvObjectExtentions::SetExpired(*prizes_, true);
        prizes_ = MakePrizes(count);
        SetDirt();
    }

private:
    static constexpr std::array kKinds{"star", "crown", "gift", "wand", "trophy"};

    Cards MakePrizes(std::size_t count) const {
        const Cards prizes = Make<ViewDataList<Card>>();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string kind = kKinds[i % kKinds.size()];
            prizes->Add(Make<Card>(GetI18("Prize_" + kind), "Textures/UI/" + kind));
        }
        return prizes;
    }

    Cards prizes_ = MakePrizes(kKinds.size());
};

struct ListWin : WindowOf<ListData> {
    static void Describe(TypeBuilder<ListWin>& type);

    void Fewer() { ViewData()->Grow(-1); }
    void More() { ViewData()->Grow(1); }
};

REFLECT(ListWin) {
    type.Base<WindowOf<ListData>>();
    type.Method("Left_ClickHandler", &ListWin::Fewer);
    type.Method("Right_ClickHandler", &ListWin::More);
}

}  // namespace gallery
