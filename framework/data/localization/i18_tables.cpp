#include "framework/data/localization/i18_tables.h"

#include "framework/data/settings/app_setting.h"
#include "platform/text/strings.h"

namespace KDX {

REFLECT(LocalItem) {
    type.Base<IdIndex>();
    type.Field("Text", &LocalItem::Text);
    type.Field("Des", &LocalItem::Des);
    type.Field("I18Code", &LocalItem::I18Code);
    type.Field("Code", &LocalItem::Code);
    type.Field("Enable", &LocalItem::Enable);
    type.Field("Icon", &LocalItem::Icon);
}

REFLECT(LocalJsonArray) {
    type.Name("KDX.Engine.UI.LocalJsonArray");
    type.Base<JsonArrayDataBase>();
}

std::shared_ptr<LocalJsonArray> LocalJsonArray::Get() {
    return GetData<LocalJsonArray>(std::string(AppSetting::I18LocalJsonName));
}

std::shared_ptr<LocalItem> LocalJsonArray::Match(std::string_view request) const {
    return Find([prefix = ToLower(request)](const LocalItem& item) { return ToLower(item.Code).starts_with(prefix); });
}

REFLECT(I18JsonItem) {
    type.Base<IdIndex>();
    type.Field("Key", &I18JsonItem::Key);
    type.Field("Value", &I18JsonItem::Value);
}

REFLECT(I18Array) {
    type.Name("KDX.Engine.UI.I18Array");
    type.Base<JsonArrayDataBase>();
}

std::optional<std::string> I18Array::operator[](std::string_view key) const {
    const auto item = Find([key](const I18JsonItem& candidate) { return candidate.Key == key; });
    return item ? std::optional(item->Value) : std::nullopt;
}

}  // namespace KDX
