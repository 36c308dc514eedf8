/*
 * Finds a view's handler methods by the ending of their names and attaches them to widget events.
 * RegisterUIEventsAsync has the type's methods read on a worker, returns to the main thread and
 * passes the enabled ones to Wire one by one. Wire tries the names for the view's own node first,
 * then the suffix table, whose rule gets the child node that the rest of the name gives. A Handler
 * carries the view and the method through all of this and ends up as the listener, directly or
 * inside a lambda.
 */
#include "framework/views/binding/event_wiring.h"

#include <algorithm>
#include <array>

#include "framework/core/tasks/engine_thread.h"
#include "framework/widgets/calendar/calendar.h"
#include "framework/widgets/selection/list_item.h"
#include "framework/widgets/selection/radio_group.h"
#include "framework/widgets/selection/tab_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace KDX::ViewUtils {
namespace {

constexpr std::array<std::string_view, 4> kOwnClickNames{"OnClickHandler", "OnClick_Handler", "Click_Handler",
                                                         "ClickHandler"};
constexpr std::string_view kOwnToggleName = "OnToggleValueChangedHandler";

/// One method of one view. Listeners that hold it are added for that view, and so end with it.
struct Handler {
    template <class... Args>
    void operator()(const Args&... arguments) const {
        method.Invoke(view, std::array<Value, sizeof...(Args)>{Value(arguments)...});
    }

    /// Throws when the method's parameters are not the event's.
    template <class... Args>
    void ListenTo(Event<Args...>& event) const {
        // The counts are compared before anything is attached, so a misfit leaves the event
        // untouched. A method with one parameter does not fit a click, which carries none.
        if (method.parameters.size() != sizeof...(Args)) {
            throw KDXEngineException(Format("{0} does not fit its event", FullName()));
        }
        event.Add(view, *this);
    }

    bool IsOptional() const { return method.Has<OptionUIEventAttribute>(); }
    std::string FullName() const { return view.GetType().FullName() + "." + method.name; }

    IView& view;
    const Method& method;
};

/// Passes a toggle's state on only when it is another than the last.
auto OnlyChanges(const Handler& handler, bool state) {
    return [handler, state](bool on) mutable {
        // The new state is stored before the handler runs, so a change that the handler itself
        // makes is compared with it. Starting from off, the events on, on, off reach the handler
        // as on, off.
        if (std::exchange(state, on) != on) handler(on);
    };
}

// The view's own node.

template <class Widget>
Widget* FindOwnWidget(const Handler& handler, std::string_view kind) {
    Widget* const widget = handler.view.Transform().GetComponent<Widget>();
    // A list item disables its control for as long as it waits in a pool.
    if (widget && (widget->IsEnabled() || dynamic_cast<IListItem*>(&handler.view))) return widget;
    if (!handler.IsOptional())
        Log::Error("{0} not contains component or disable:{1}.", handler.view.UIViewName(), kind);
    return nullptr;
}

void WireOwnButton(const Handler& handler) {
    if (auto* const button = FindOwnWidget<Button>(handler, "Button")) handler.ListenTo(button->onClick);
}

void WireOwnToggle(const Handler& handler) {
    auto* const toggle = FindOwnWidget<Toggle>(handler, "Toggle");
    if (!toggle) return;
    // Starts from the toggle's present state without calling the handler, unlike WireToggle, which
    // passes that state on.
    toggle->onValueChanged.Add(handler.view,
                               [&view = handler.view, notify = OnlyChanges(handler, toggle->IsOn())](bool on) mutable {
                                   if (view.Alive()) notify(on);
                               });
}

// A node that the handler names.

void WireButton(const Handler& handler, Node& node) {
    handler.ListenTo(node.GetOrAddComponent<Button>().onClick);
}

void RefuseScrollView(const Handler& /*handler*/, Node& node) {
    if (node.GetComponent<ScrollView>()) {
        Log::Error("ScrollView not supports changed Event.");
    } else {
        Log::Error("在 {0} 中未找到 未找到ScrollView", node.Name());
    }
}

void WireCalendar(const Handler& handler, Node& node) {
    auto* const calendar = node.GetComponent<Calendar>();
    if (!calendar) return Log::Error("在 {0} 中未找到 未找到 Calendar", node.Name());
    handler.ListenTo(calendar->OnSelectedDayChangedEvent);
}

void WireTabs(const Handler& handler, Node& node) {
    auto* const tabs = node.GetComponent<TabController>();
    if (!tabs) return Log::Error("在 {0} 中未找到 未找到TabController", node.Name());
    handler.ListenTo(tabs->OnTabSelectChangedEvent);
    // The listener has to be attached before the controller is told to announce its selection, or
    // the handler would miss it.
    tabs->SetSelectedInvorkForRegisterEvent();
}

void WireSlider(const Handler& handler, Node& node) {
    auto* const slider = node.GetComponent<Slider>();
    if (!slider) return;
    // Attached first, so that a handler with the wrong number of parameters throws here and is not
    // called with the value.
    handler.ListenTo(slider->onValueChanged);
    handler(slider->Value());
}

void WireInputField(const Handler& handler, Node& node) {
    auto* const input = node.GetComponent<InputField>();
    if (!input) return;
    handler.ListenTo(input->onValueChanged);
    handler(input->GetText());
}

void WireToggle(const Handler& handler, Node& node) {
    auto* const toggle = node.GetComponent<Toggle>();
    if (!toggle) return;
    // The filter starts from the state that the next line reports. With the toggle on, the handler
    // hears on once now, and is next called when it goes off.
    toggle->onValueChanged.Add(handler.view, OnlyChanges(handler, toggle->IsOn()));
    handler(toggle->IsOn());
}

void WireRadioGroup(const Handler& handler, Node& node) {
    if (auto* const group = node.GetComponent<RadioGroup>()) handler.ListenTo(group->OnSelectedChangedEvent);
}

struct Rule {
    std::string_view suffix;
    void (*wire)(const Handler& handler, Node& node);
};

// Each suffix has its only underscore at the front, so no suffix ends with another and the order
// of the rules decides nothing. A new suffix that ends with a present one would have to stand
// before it.
constexpr std::array kRules{
    Rule{UIButtonClickEventHandlerSuffix, WireButton}, Rule{UIScrollViewItemToggleValueChangedSuffix, RefuseScrollView},
    Rule{UICalendarHandlerSuffix, WireCalendar},       Rule{UITabContrllerSelectedChanged, WireTabs},
    Rule{UISliderHandlerSuffix, WireSlider},           Rule{UIInputFieldSuffix, WireInputField},
    Rule{UIToggleHandlerSuffix, WireToggle},           Rule{UIRadioSelectedChangedSuffix, WireRadioGroup},
};

void WireChild(const Handler& handler, const Rule& rule) {
    const std::string& name = handler.method.name;
    // "Close_ClickHandler" has 18 characters and its suffix 13, which leaves "Close". The suffix
    // alone leaves nothing and is passed over.
    const std::string nodeName = name.substr(0, name.size() - rule.suffix.size());
    if (nodeName.empty()) return;

    if (const IView* const child = handler.view.GetChild(nodeName)) {
        rule.wire(handler, child->Transform());
    } else if (!handler.IsOptional()) {
        Log::Error("在 {0} 中未找到 {1} ，绑定事件名: {2}", handler.view.UIViewName(), nodeName, handler.FullName());
    }
}

void Wire(const Handler& handler) {
    const std::string& name = handler.method.name;
    if (std::ranges::count(kOwnClickNames, name) > 0) return WireOwnButton(handler);
    if (name == kOwnToggleName) return WireOwnToggle(handler);
    // A name that fits no rule is passed over silently, such as "Sold_Handler", which ends in
    // "Handler" but has no widget suffix.
    for (const Rule& rule : kRules) {
        if (EndWith_Fast(name, rule.suffix)) return WireChild(handler, rule);
    }
}

}  // namespace

std::vector<HandlerMethod> ReadMethods(const Type& type) {
    std::vector<HandlerMethod> handlers;
    for (const Method* method : type.Methods()) {
        if (!EndWith_Fast(method->name, HandlerSuffix)) continue;
        handlers.push_back({method, !method->Has<DisableUIEventAttribute>()});
    }
    return handlers;
}

Task<std::vector<HandlerMethod>> ReadMethodsAsync(const Type& type) {
    co_await EngineThread::SwitchToThreadPool();
    std::vector<HandlerMethod> handlers = ReadMethods(type);
    co_await EngineThread::SwitchToMainThread();
    co_return handlers;
}

Task<> RegisterUIEventsAsync(Handle<IView> view) {
    // The view has to be live at the start, since its type is read without a test. It may go while
    // the methods are being read.
    const std::vector<HandlerMethod> handlers = co_await ReadMethodsAsync(view->GetType());
    for (const auto& [method, enabled] : handlers) {
        // Tested each time, because a handler that hears the present state may destroy its view.
        if (view && enabled) Wire({*view, *method});
    }
}

}  // namespace KDX::ViewUtils
