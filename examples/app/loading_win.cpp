#include "examples/app/profile.h"
#include "framework/core/log/log.h"
#include "framework/data/loading/bundle_names.h"
#include "framework/data/localization/i18.h"
#include "framework/data/localization/i18_setting.h"
#include "framework/data/patch/patch_updates.h"
#include "framework/data/preload/load_func.h"
#include "framework/data/preload/load_resouces.h"
#include "framework/data/preload/pre_load_view.h"
#include "framework/views/binding/binding_markers.h"
#include "framework/views/binding/event_wiring.h"
#include "framework/views/root/app_context_utils.h"
#include "framework/views/root/ui_root.h"
#include "framework/views/windows/window_of.h"
#include "framework/widgets/animation/animation_utils.h"
#include "framework/widgets/bindable/slider.h"
#include "framework/widgets/bindable/text.h"

namespace gallery {

/// The window paints the progress itself, so that the bar can glide.
struct StartUpData : LoadingWinData {
    static void Describe(TypeBuilder<StartUpData>& type) {
        type.Base<LoadingWinData>();
        type.Mark<DontAutoBindToUIAttribute>();
    }
};

/// Runs the preload steps in turn, and then makes way for the main window.
class LoadingWin : public WindowOf<StartUpData> {
public:
    static void Describe(TypeBuilder<LoadingWin>& type);

private:
    static constexpr float kGlideSeconds = 0.2F;

    /// At first the setting is the device's locale, such as "de-at", which names no table.
    static Handle<Object> MatchLanguage() {
        I18Setting::SetI18(I18Setting::LocalI18Code().substr(0, 2));
        return nullptr;
    }

    static PreLoadSteps Steps() {
        return {std::make_shared<PatchUpdates>(), std::make_shared<LoadFunc>(MatchLanguage), DataBase::GetData<I18>(),
                std::make_shared<LoadResouces>(BundleNames::OfFolder(AppSetting::SoundRoot())),
                std::make_shared<PreLoadView<Window>>(UIRoot::Setting().GameMainWin())};
    }

    /// A patch step that has ended carries an error only when `OnPatchErrorEntryGame` let it end after a failed
    /// pass: the app then goes on with the files it has.
    static bool IsFailed(const IPreLoad& step) {
        if (step.GetError() == Error::No_Error) return false;
        if (step.GetLoadType() != PreloadType::Patch) return true;
        Log::Warn("the patch failed; going on with the files at hand");
        return false;
    }

    void HandleShowComplete() override {
        WindowOf::HandleShowComplete();
        StartRoutine(Load());
    }

    Routine Load() {
        const PreLoadSteps steps = Steps();
        const int count = static_cast<int>(steps.size());
        for (int i = 0; i < count; ++i) {
            co_await steps[i]->LoadAsync(ViewData(), count, i);
            if (IsFailed(*steps[i])) co_return ViewData()->OnLoadFail.Raise(steps[i]->TagName());
            ViewData()->SetPercent(1, count, i);
            co_await AnimationExtentions::SetValue(*bar_, ViewData()->Percent, kGlideSeconds);
        }
        OpenWin<Window>(UIRoot::Setting().GameMainWin(), this);
        UIRoot::Current()->EnableKeyEvent = true;
    }

    void OnPain(StartUpData& data) override { status_->SetText(data.LoadingText()); }
    void OnLoadFailed(const std::string& step) { status_->SetText("Could not load " + step); }

    void OnLoaded() {
        AppContextUtils::SetPreloadComplete();
        ProfileLogic::SingletonInstance().CountVisit();
    }

    Handle<UI::Slider> bar_;
    Handle<UI::Text> status_;
};

REFLECT(LoadingWin) {
    type.Base<WindowOf<StartUpData>>();
    // A field that is a view is filled from the node of its name.
    type.Field("Bar", &LoadingWin::bar_);
    type.Field("Status", &LoadingWin::status_);
    // These hear the data's events.
    type.Method("OnLoadComplateEvent_Handler", &LoadingWin::OnLoaded);
    type.Method("OnLoadFail_Handler", &LoadingWin::OnLoadFailed);
    type.Method("CloseBtn_ClickHandler", &LoadingWin::CloseBtn_ClickHandler).Mark<DisableUIEventAttribute>();
}

}  // namespace gallery
