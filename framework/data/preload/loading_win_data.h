#pragma once

#include <string>

#include "framework/data/preload/pre_load.h"
#include "framework/views/data/view_data_base.h"

namespace KDX {

/// The progress that preload steps report and a loading window shows. Writing a member directly marks no change.
class LoadingWinData : public ViewDataBase {
public:
    static void Describe(TypeBuilder<LoadingWinData>& type);

    /// Step `index` of `count` is that far, from 0 to 1. Once the whole is complete, nothing changes it.
    void SetPercent(float percent, int count, int index);
    void SetPause(bool pause);

    bool IsComplate() const { return Percent >= 1; }
    std::string LoadingText() const;

    void RunOnDataDirt() override;

    /// Follows each change while the progress is complete, and then drops its listeners: each runs once.
    Event<> OnLoadComplateEvent;
    /// For the runner of the steps to raise.
    Event<const std::string&> OnLoadFail;

    KDX::LoadType LoadType = KDX::LoadType::StartAPPLoad;
    /// Of all steps together, from 0 to 1.
    float Percent = 0;
    bool IsPause = false;
};

}  // namespace KDX
