/*
 * Shows one value in the widget on a view's node. SetWidgetViewValue tries the kinds of widget in
 * a fixed order through TrySet, and the setter of the first kind found converts the value and
 * hands it over. Slider, text and toggle are left alone when they show the value already; image,
 * radio group and input field are not compared first.
 */
#include "framework/views/binding/widget_values.h"

#include "framework/core/log/log.h"
#include "framework/data/loading/res_utils.h"
#include "framework/data/localization/i18_setting.h"
#include "framework/data/settings/app_setting.h"
#include "framework/widgets/selection/radio_group.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace KDX::ViewUtils {
namespace {

void SetSliderValue(Slider& slider, const Value& value) {
    if (slider.Value() == value.As<float>()) return;
    slider.SetValue(value.As<float>());
    UISetValueLog(slider, value);
}

void SetTextValue(Text& text, const Value& value) {
    std::string shown = value.ToString();
    if (text.GetText() == shown) return;
    UISetValueLog(text, value);
    text.SetText(std::move(shown));
    // Reached only for a changed text, so one that already shows the value keeps its style.
    if (AppSetting::Default().IsZhForceBold && I18Setting::IsZh()) {
        TextStyle style = text.Style();
        style.bold = true;
        text.SetStyle(style);
    }
}

void SetToggleValue(Toggle& toggle, const Value& value) {
    if (toggle.IsOn() == value.As<bool>()) return;
    UISetValueLog(toggle, value);
    toggle.SetIsOn(value.As<bool>());
}

void SetRadioValue(RadioGroup& group, const Value& value) {
    UISetValueLog(group, value);
    // The value goes through its text, so the number 2 and the text "2" both select 2, while a
    // text that is no integer throws and leaves the selection as it was.
    const std::optional<int> index = ParseInt(value.ToString());
    if (!index) throw std::invalid_argument(Format("\"{0}\" is not the index of a radio", value.ToString()));
    group.Seleceted = *index;
}

void SetInputValue(InputField& input, const Value& value) {
    UISetValueLog(input, value);
    input.SetText(value.ToString());
}

template <class Widget>
bool TrySet(const Node& node, const Value& value, void (*set)(Widget&, const Value&)) {
    Widget* const widget = node.GetComponent<Widget>();
    if (widget) set(*widget, value);
    // True tells that the node has the widget, even when the setter found nothing to change; that
    // is what ends the search in SetWidgetViewValue.
    return widget != nullptr;
}

}  // namespace

void SetWidgetViewValue(IView* view, const Value& value) {
    Log::Assert(view != nullptr, "gui view is null");
    Log::Assert(!value.IsNone(), "value is null");

    // The first kind that the node has takes the value, also when it shows that already: a slider or a toggle
    // carries its own image here, which would take the value for a sprite's path.
    const Node& node = view->Transform();
    if (TrySet(node, value, SetSliderValue)) return;
    if (TrySet(node, value, SetTextValue)) return;
    if (value.Is<bool>() && TrySet(node, value, SetToggleValue)) return;
    if (TrySet(node, value, SetImageValue)) return;
    if (TrySet(node, value, SetRadioValue)) return;
    TrySet(node, value, SetInputValue);
}

void SetImageValue(Image& image, const Value& value) {
    UISetValueLog(image, value);
    // Anything but a sprite is read as a path through its text. When nothing loads, the image
    // keeps the sprite it had.
    SpritePtr sprite = value.Is<SpritePtr>() ? value.As<SpritePtr>() : ResUtils::LoadAsset<Sprite>(value.ToString());
    if (sprite) {
        image.SetSprite(std::move(sprite));
    } else {
        Log::Error("load sprite fail:{0} => ViewName: {1}", value.ToString(), image.GetNode().Name());
    }
}

void UISetValueLog(const Component& widget, const Value& value) {
    if (!AppSetting::Default().SetUIValueLog) return;
    Log::Info("应用UI数据:{0}=>{1}", value.ToString(), widget.GetNode().Name());
}

}  // namespace KDX::ViewUtils
