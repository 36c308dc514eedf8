#pragma once

#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader_interface.h"
#include "framework/data/preload/pre_load_step.h"
#include "platform/tasks/waits.h"

namespace KDX {

/// Loads a bundle with its dependencies. A missing one is logged and does not fail the step.
class LoadResouces : public PreLoadStep {
public:
    explicit LoadResouces(std::string abFullName) : PreLoadStep(std::move(abFullName)) {}

private:
    Task<> Run(const StepProgress& /*progress*/) override {
        co_await WaitNextFrame();
        co_await IoC::Resolve<IPlayerLoader>()->LoadABAsync(TagName(), true);
    }
};

}  // namespace KDX
