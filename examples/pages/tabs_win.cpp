// A `TabController` needs no code. Its pages hold `KVItemView`s, each of which is bound to a pair.

#include "examples/app/page_data.h"
#include "framework/views/data/ui_view_kv_data.h"
#include "framework/views/windows/window_of.h"
#include "platform/host/device.h"
#include "platform/host/services.h"

namespace gallery {

class TabsData : public PageData {
public:
    static void Describe(TypeBuilder<TabsData>& type) {
        type.Base<ViewDataBase>();
        type.Field("Name", &TabsData::name_);
        type.Field("Visits", &TabsData::visits_);
        type.Field("Screen", &TabsData::screen_);
        type.Field("Locale", &TabsData::locale_);
    }

private:
    using Pair = std::shared_ptr<UIViewKVData>;

    Pair MakePair(std::string_view key, Value value) const { return Make<UIViewKVData>(GetI18(key), std::move(value)); }

    /// What is made stays registered until it is expired. Only lists go with their owner by themselves.
    void OnBeforeDestroy() override {
        for (const Pair& pair : {name_, visits_, screen_, locale_}) MvcmvObjectExtentions::SetExpired(*pair, true);
        PageData::OnBeforeDestroy();
    }

    Pair name_ = MakePair("Name", PlayerName());
    Pair visits_ = MakePair("Visits", profile_->visits);
    Pair screen_ = MakePair("Screen", Format("{0} × {1}", Device().screen.Size().x, Device().screen.Size().y));
    Pair locale_ = MakePair("Locale", Device().locale);
};

struct TabsWin : WindowOf<TabsData> {
    static void Describe(TypeBuilder<TabsWin>& type);
};

REFLECT(TabsWin) {
    type.Base<WindowOf<TabsData>>();
}

}  // namespace gallery
