/*
 * One table pairs the name of each kind of event with the member that holds it. Both the
 * reflection and the clearing walk that table, so a new kind of event needs a row there, or
 * templates could not name it and its listeners would outlast a clearing.
 */
#include "platform/ui/controls/event_trigger.h"

#include <utility>

#include "platform/reflection/reflect.h"

namespace platform {
namespace {

constexpr std::pair<const char*, EventTrigger::Trigger EventTrigger::*> kTriggers[] = {
    {"onPointerDown", &EventTrigger::onPointerDown},
    {"onPointerUp", &EventTrigger::onPointerUp},
    {"onPointerClick", &EventTrigger::onPointerClick},
    {"onPointerEnter", &EventTrigger::onPointerEnter},
    {"onPointerExit", &EventTrigger::onPointerExit},
    {"onBeginDrag", &EventTrigger::onBeginDrag},
    {"onDrag", &EventTrigger::onDrag},
    {"onEndDrag", &EventTrigger::onEndDrag},
    {"onDrop", &EventTrigger::onDrop},
    {"onScroll", &EventTrigger::onScroll},
};

}  // namespace

REFLECT(EventTrigger) {
    type.Base<Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, PointerEnterHandler,
              PointerExitHandler, DragHandler, DropHandler, ScrollHandler>();
    for (const auto& [name, trigger] : kTriggers) type.Event(name, trigger);
}

void EventTrigger::ClearTriggers() {
    // The table holds pointers to members, not events, so each is applied to this instance here.
    for (const auto& [name, trigger] : kTriggers) (this->*trigger).Clear();
}

}  // namespace platform
