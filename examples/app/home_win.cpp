// A plain list whose entries come from the table pages.json.

#include "examples/app/page_data.h"
#include "framework/views/application.h"
#include "framework/views/windows/i18_window.h"
#include "framework/widgets/lists/scroll_view_item_of.h"
#include "platform/host/services.h"
#include "platform/resources/resources.h"

namespace gallery {

struct PageRow : IdIndex {
    static void Describe(TypeBuilder<PageRow>& type) {
        type.Base<IdIndex>();
        type.Field("Name", &PageRow::name);
        type.Field("Icon", &PageRow::icon);
    }

    /// The key of the page's title, and the stem of its template's name.
    std::string name;
    std::string icon;
};

struct PageLink : JsonConfigureI18ViewData<PageRow, Texts> {
    static void Describe(TypeBuilder<PageLink>& type) {
        type.Base<ViewListItemDataBase>();
        type.Property("Label", [](const PageLink& link) { return link.GetI18(link.ConfData->name); });
        type.Property("Icon", [](const PageLink& link) { return Assets().LoadSprite(link.ConfData->icon); });
    }
};

struct PageTile : ScrollViewItemOf<PageLink> {
    static void Describe(TypeBuilder<PageTile>& type);

    void Open() const { Window::OpenWin<Window>(ViewUtils::GetWindowResName(ViewData()->ConfData->name + "Win")); }
};

REFLECT(PageTile) {
    type.Base<ScrollViewItem>();
    type.Method("OnClickHandler", &PageTile::Open);
}

struct HomeData : PageData {
    static void Describe(TypeBuilder<HomeData>& type) {
        type.Base<ViewDataBase>();
        type.Property("Greeting", &HomeData::Greeting);
        type.Property("Pages", &HomeData::Pages);
    }

    std::string Greeting() const { return GetI18("Greeting", PlayerName(), profile_->visits); }
    std::shared_ptr<IViewDataList> Pages() { return GetOrAddWithCache<PageLink, JsonArrayDataBase<PageRow>>("pages"); }
};

struct HomeWin : I18Window<HomeData> {
    static void Describe(TypeBuilder<HomeWin>& type);

    void CloseBtn_ClickHandler() override { Application::Instance().SetQuit(); }
};

REFLECT(HomeWin) {
    type.Base<WindowOf<HomeData>>();
}

}  // namespace gallery
