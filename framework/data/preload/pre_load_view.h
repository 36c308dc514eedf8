#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader.h"
#include "framework/data/preload/pre_load_step.h"
#include "framework/views/loading/view_loading.h"

namespace KDX {

/// Loads the bundles and the template of the window `T`, without building it. A missing one is logged and does not
/// fail the step.
template <class T>
class PreLoadView : public PreLoadStep {
public:
    /// Without a name, the template is the class's own.
    explicit PreLoadView(std::optional<std::string> winName = std::nullopt)
        : PreLoadStep(ViewUtils::GetWindowResName<T>(std::move(winName))) {}

    static std::vector<std::string> GetWindowsDepAbNames(std::optional<std::string> wName = std::nullopt) {
        std::vector<std::string> names;
        IoC::Resolve<IPlayerLoader>()->GetDepAB(ViewUtils::GetWindowResName<T>(std::move(wName)), names);
        return names;
    }

private:
    Task<> Run(const StepProgress& progress) override {
        const auto names = PlayerLoader::IsPlayerModel() ? GetWindowsDepAbNames(TagName()) : std::vector<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            co_await IoC::Resolve<IPlayerLoader>()->LoadABAsync(names[i], true);
            progress.Report(static_cast<float>(i) / static_cast<float>(names.size()));
        }
        co_await ViewUtils::LoadViewAsync<T>(TagName(), true);
    }
};

}  // namespace KDX
