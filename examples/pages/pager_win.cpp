// A plain list becomes a pager by two more components on its node: the paging controller, and a radio group of dots.

#include "examples/app/page_data.h"
#include "examples/pages/card.h"
#include "framework/views/windows/window_of.h"

namespace gallery {

class PagerData : public PageData {
public:
    static void Describe(TypeBuilder<PagerData>& type) {
        type.Base<ViewDataBase>();
        type.Field("List", &PagerData::slides_);
    }

private:
    void OnInit() override {
        for (const std::string name : {"daily", "themes", "stars", "result"}) {
            slides_->Add(Make<Card>(GetI18("Slide_" + name), "Textures/Illustrations/hero_" + name));
        }
    }

    Cards slides_ = Make<ViewDataList<Card>>();
};

struct PagerWin : WindowOf<PagerData> {
    static void Describe(TypeBuilder<PagerWin>& type);
};

REFLECT(PagerWin) {
    type.Base<WindowOf<PagerData>>();
}

}  // namespace gallery
