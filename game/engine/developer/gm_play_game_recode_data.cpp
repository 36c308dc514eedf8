/*
 * Keeps a journal of played games in memory and in a JSON file. The journal is filled from the
 * file when it is first needed. Each save puts a record in front, tells the listeners and then
 * writes the whole journal out again.
 */
#include "game/engine/developer/gm_play_game_recode_data.h"

#include "game/services/settings/gm_setting.h"
#include "platform/host/device.h"
#include "platform/reflection/json_text.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/files.h"
#include "platform/time/wall_clock.h"

namespace game {

REFLECT(GMPlayGameRecordItem) {
    type.Field("leveId", &GMPlayGameRecordItem::leveId);
    type.Field("Day", &GMPlayGameRecordItem::Day);
    type.Field("Timer", &GMPlayGameRecordItem::Timer);
    type.Field("Step", &GMPlayGameRecordItem::Step);
    type.Field("Score", &GMPlayGameRecordItem::Score);
    type.Field("Hints", &GMPlayGameRecordItem::Hints);
    type.Field("Undo", &GMPlayGameRecordItem::Undo);
    type.Field("Magic", &GMPlayGameRecordItem::Magic);
    type.Field("IsCross", &GMPlayGameRecordItem::IsCross);
}

REFLECT(RecodeArray) {
    type.Field("Items", &RecodeArray::Items);
}

namespace GMPlayGameRecodeData {
namespace {

RecodeArray ReadRecords() {
    const std::optional<std::string> text = ReadFile(outPath());
    if (!text) return {};

    kLog.Info(" {0}=>{1}", outPath().string(), *text);
    try {
        RecodeArray array;
        FromJson(ParseJson(*text), array);
        return array;
    } catch (const std::exception& error) {
        // Text that cannot be parsed counts as an empty journal, so the next Save replaces the
        // file with the new record alone.
        kLog.Warning("{0} is broken: {1}", outPath().string(), error.what());
        return {};
    }
}

struct Journal {
    RecodeArray array = ReadRecords();
    Event<const Records&> changed;
};

}  // namespace

std::filesystem::path outPath() {
    return Device().dataFolder / "playRecode.json";
}

const Records& Items() {
    return PerRun<Journal>().array.Items;
}

Event<const Records&>& onChangedEvent() {
    return PerRun<Journal>().changed;
}

void Save(std::optional<std::string> gameId, int timer, int step, int score, int hints, int undo, int magic,
          bool isCross) {
    if (!GMSetting::Instance()->GMEnable) return;

    RecodeArray& array = PerRun<Journal>().array;
    const std::string day = Clock().Now().ToString("yyyy MM-dd");
    // The braces fill the record by position and must follow the order of its fields. Six of them
    // are plain ints, so a swap would still compile.
    array.Items.insert(array.Items.begin(), {std::move(gameId), day, timer, step, score, hints, undo, magic, isCross});
    // Listeners hear of the record before it is written, and see it even if the write fails.
    onChangedEvent().Raise(array.Items);

    const std::string json = ToJson(array).dump();
    kLog.Info(">>>>>>>>>>>>>>>>>>>> save gm data to {0}:{1}", outPath().string(), json);
    // A failed write is only logged. The record stays in memory, and the next save that succeeds
    // writes it too.
    if (!WriteFileAtomically(outPath(), json)) kLog.Error("cannot write {0}", outPath().string());
}

}  // namespace GMPlayGameRecodeData
}  // namespace game
