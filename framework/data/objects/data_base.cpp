#include "framework/data/objects/data_base.h"

#include <algorithm>

#include "framework/core/helpers/json_utils.h"
#include "framework/core/helpers/timer_utils.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/data/objects/stored_forms.h"
#include "platform/time/wall_clock.h"

namespace KDX {
namespace {

constexpr int kSaveDelayFrames = 3;

}  // namespace

REFLECT(DataBase) {
    type.Name("KDX.Engine.UI.DataBase");
}

DataBase::DataBase() : resetTicks_(Clock().Now().Ticks()) {}

void DataBase::SetDirt() {
    MvcmvObjectExtentions::SetDirt(*this, true);
}

void DataBase::ProcessDirt() {
    MvcmvObjectExtentions::SetDirt(*this, false);
    RunOnDirt();
}

void DataBase::RunOnDirt() {
    OnDataChangedEvent.Raise();
    SaveAsync();
}

void DataBase::SaveAsync() {
    {
        const std::scoped_lock lock(needSaveLocker_);
        needSaveFlag_ = true;
    }
    EngineThread::DelayFrame(kSaveDelayFrames, [self = Share(this)] { self->SaveIfNeeded(); });
}

void DataBase::SaveIfNeeded() {
    const std::scoped_lock lock(needSaveLocker_);
    const Type& type = GetType();
    if (!std::exchange(needSaveFlag_, false) || !type.Has<SaveEncryptionDataToLocalAttribute>()) return;

    const std::string json = JsonUtils::Serialize(*this);
    StoredForms::WriteEntry(type, json);
    if (type.Has<ExportJsonToLocalAsyncAttribute>()) StoredForms::WriteExport(type, json);
}

void DataBase::Monitor(const std::shared_ptr<DataBase>& data) {
    const auto isThatData = [&](const Followed& followed) { return followed.data == data.get(); };
    if (!data || std::ranges::any_of(monitored_, isThatData)) {
        Log::Warn("data is null or exists,ignore.");
        return;
    }
    monitored_.push_back({data.get(), data->OnDataChangedEvent.Subscribe([this] { SetDirt(); })});
}

void DataBase::UnMonitor(const std::shared_ptr<DataBase>& data) {
    std::erase_if(monitored_, [&](const Followed& followed) { return followed.data == data.get(); });
}

bool DataBase::IsReset() const {
    return (GetType().Has<EveryHourResetAttribute>() && !Core::TimerUtils::IsThisHour(resetTicks_)) ||
           (GetType().Has<EveryDayResetAttribute>() && !Core::TimerUtils::IsToday(resetTicks_));
}

void DataBase::Reset() {
    resetTicks_ = Clock().Now().Ticks();
    OnReset();
}

void DataBase::InitAfterResLoaded() {
    isInited_ = true;
    OnInit();
}

void DataBase::ReName(std::string name) {
    if (MvcvmObjectName().empty()) {
        SetMvcvmObjectName(std::move(name));
    } else {
        MvcvmObjectManager::Instance().ReName(*this, std::move(name));
    }
}

}  // namespace KDX
