/*
 * Shows the journal of past games as rows of text. A change in the journal only raises a flag, and
 * the next update refills the list, so several changes between two updates cost one refill. The
 * flag starts raised, which gives the first fill.
 */
#include "game/engine/developer/gm_play_game_records.h"

#include <utility>

#include "game/engine/developer/gm_play_game_recode_data.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/text/format.h"
#include "platform/ui/graphics/text.h"

namespace game {
namespace {

void ShowRecord(const Node& row, const GMPlayGameRecordItem& record) {
    const std::pair<std::string_view, FormatArg> cells[] = {
        {"Id", record.leveId.value_or("")},
        {"day", record.Day},
        {"timer", record.Timer},
        {"score", record.Score},
        {"hints", record.Hints},
        {"undo", record.Undo},
        {"magic", record.Magic},
        {"iscross", record.IsCross},
    };
    // Each key is the name of a node under the row, and that node must carry a Text.
    for (const auto& [name, value] : cells) Handle(row.Find(name))->RequireComponent<Text>().SetText(ToText(value));
}

}  // namespace

REFLECT(GMPlayGameRecords) {
    type.Base<Component>();
}

void GMPlayGameRecords::OnStart() {
    GMPlayGameRecodeData::onChangedEvent().Add(*this, [this](const auto&) { isDirt_ = true; });
}

void GMPlayGameRecords::OnUpdate() {
    if (std::exchange(isDirt_, false)) Fill();
}

void GMPlayGameRecords::Fill() const {
    const GMPlayGameRecodeData::Records& records = GMPlayGameRecodeData::Items();
    // Rows are added but not removed: 5 records over 3 rows make 2 clones, and a later surplus is
    // hidden below. An empty journal hides the pattern row as well.
    Node& list = GetNode();
    while (list.ChildCount() < std::ssize(records)) list.Child(0).Clone(&list);

    for (int i = 0; i < list.ChildCount(); ++i) {
        const bool isUsed = i < std::ssize(records);
        list.Child(i).SetActive(isUsed);
        if (isUsed) ShowRecord(list.Child(i), records[i]);
    }
}

}  // namespace game
