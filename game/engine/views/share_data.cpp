/*
 * Works out the size of the table from the screen and keeps the lists that lead from an id to a
 * view. Both live in per-run storage, so callers share one size and one pair of lists. The models
 * have no list of their own: a card or stack is reached through its view, and so is found only
 * once the views have been handed in.
 */
#include "game/engine/views/share_data.h"

#include <algorithm>

#include "game/engine/views/card_item.h"
#include "game/engine/views/stack_item.h"
#include "game/services/tools/screen_orientation_tools.h"
#include "platform/host/device.h"
#include "platform/host/services.h"

namespace game::ShareData {
namespace {

struct ReferenceSize {
    // At most one side grows beyond the design size. A screen of 1080 by 2400 gives widths 1440
    // and 1368, so 1440, and heights 3040 and 3200, so 3200. One of 1536 by 2048 gives 2280 by
    // 3040. Multiplying before dividing keeps the whole-number division from losing the ratio.
    int width = std::max(RES_WIDTH, ScreenWidth() * RES_HEIGHT / ScreenHeight());
    int height = std::max(RES_HEIGHT, ScreenHeight() * RES_WIDTH / ScreenWidth());
};

struct Views {
    std::vector<Handle<CardItem>> cards;
    std::vector<Handle<StackItem>> stacks;
};

bool IsLandscape() {
    return ScreenOrientationTools::ScreenOrientationToMyOrientation(Device().ScreenOrientation()) ==
           MyOrientation::Landscape;
}

template <class View>
View* Lookup(const std::vector<Handle<View>>& views, int id) {
    // The id is the index, so the lists must be handed over in the order of the ids.
    return id >= 0 && id < std::ssize(views) ? views[id].Get() : nullptr;
}

}  // namespace

int ScreenWidth() {
    // A device on its side reports its sides swapped, so 2400 by 1080 still gives a width of 1080.
    return static_cast<int>(IsLandscape() ? Device().screen.Size().y : Device().screen.Size().x);
}

int ScreenHeight() {
    return static_cast<int>(IsLandscape() ? Device().screen.Size().x : Device().screen.Size().y);
}

int GetRefWidth() {
    return PerRun<ReferenceSize>().width;
}

int GetRefHeight() {
    return PerRun<ReferenceSize>().height;
}

int GetGameRootWidth(bool landscape) {
    // The reference size is kept upright, so a landscape root takes its two sides the other way
    // round.
    return landscape ? GetRefHeight() : GetRefWidth();
}

int GetGameRootHeight(bool landscape) {
    return landscape ? GetRefWidth() : GetRefHeight();
}

float GetScaleRadio() {
    const Vec2 screen = Device().screen.Size();
    return IsLandscape() ? static_cast<float>(GetRefHeight()) / screen.y : static_cast<float>(GetRefWidth()) / screen.x;
}

void SetCardItems(std::vector<Handle<CardItem>> items) {
    // Replaces the whole list; views from an earlier one can no longer be found by id.
    PerRun<Views>().cards = std::move(items);
}

void SetStackItems(std::vector<Handle<StackItem>> items) {
    PerRun<Views>().stacks = std::move(items);
}

const std::vector<Handle<CardItem>>& GetCardItems() {
    return PerRun<Views>().cards;
}

const std::vector<Handle<StackItem>>& GetStackItems() {
    return PerRun<Views>().stacks;
}

CardItem* GetCardItem(int id) {
    return Lookup(GetCardItems(), id);
}

StackItem* GetStackItem(int id) {
    return Lookup(GetStackItems(), id);
}

Card* GetCard(int id) {
    const CardItem* const view = GetCardItem(id);
    return view ? &view->GetCard() : nullptr;
}

Stack* GetStack(int id) {
    const StackItem* const view = GetStackItem(id);
    return view ? &view->GetStack() : nullptr;
}

}  // namespace game::ShareData
