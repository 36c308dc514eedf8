#include "framework/data/preload/loading_win_data.h"

#include "platform/text/format.h"

namespace KDX {

REFLECT(LoadingWinData) {
    type.Name("KDX.Engine.UI.LoadingWinData");
    type.Base<ViewDataBase>();
    type.Event("OnLoadComplateEvent", &LoadingWinData::OnLoadComplateEvent);
    type.Event("OnLoadFail", &LoadingWinData::OnLoadFail);
    type.Field("LoadType", &LoadingWinData::LoadType);
    type.Field("Percent", &LoadingWinData::Percent);
    type.Field("IsPause", &LoadingWinData::IsPause);
    type.Property("LoadingText", &LoadingWinData::LoadingText);
    type.Property("IsComplate", &LoadingWinData::IsComplate);
}

void LoadingWinData::SetPercent(float percent, int count, int index) {
    if (IsComplate()) return;
    // One division, so that the last step ends on exactly 1.
    Percent = (percent + static_cast<float>(index)) / static_cast<float>(count);
    SetDirt();
}

void LoadingWinData::SetPause(bool pause) {
    if (std::exchange(IsPause, pause) != pause) SetDirt();
}

std::string LoadingWinData::LoadingText() const {
    return Format("Loading ({0:0.0}%)", Percent * 100);
}

void LoadingWinData::RunOnDataDirt() {
    ViewDataBase::RunOnDataDirt();
    if (!IsComplate()) return;
    OnLoadComplateEvent.Raise();
    OnLoadComplateEvent.Clear();
}

}  // namespace KDX
