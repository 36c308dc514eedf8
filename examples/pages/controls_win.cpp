// Bindable widgets: each shows the data member that has its node's name, and reports to the handler named after it.

#include "examples/app/page_data.h"
#include "framework/data/localization/i18.h"
#include "framework/views/root/ui_root.h"
#include "framework/views/windows/i18_window.h"
#include "framework/widgets/debug/show_debug_info.h"

namespace gallery {

struct ControlsData : PageData {
    static void Describe(TypeBuilder<ControlsData>& type) {
        type.Base<ViewDataBase>();
        type.Property("Name", [](const ControlsData& data) { return data.profile_->name; });
        type.Property("Sound", [](const ControlsData& data) { return data.profile_->sound; });
        type.Property("Volume", [](const ControlsData& data) { return data.profile_->volume; });
        type.Property("Language", &ControlsData::Language);
        type.Property("Overlay", [](const ControlsData&) { return Overlay() != nullptr; });
    }

    static ShowDebugInfo* Overlay() { return UIRoot::Current()->GetNode().GetComponent<ShowDebugInfo>(); }

    /// A language's id in local.json is the index of its radio.
    int Language() const { return static_cast<int>(LocalJsonArray::Get()->Match(LocalUsedI18Code())->Id); }
    void SetLanguage(int index) { SetLocalUsedI18Code((*LocalJsonArray::Get())[index]->Code); }
};

struct ControlsWin : I18Window<ControlsData> {
    static void Describe(TypeBuilder<ControlsWin>& type);

    void SetName(const std::string& name) { ProfileLogic::SingletonInstance().Set(&Profile::name, name); }
    void SetSound(bool on) { ProfileLogic::SingletonInstance().Set(&Profile::sound, on); }
    void SetVolume(float volume) { ProfileLogic::SingletonInstance().Set(&Profile::volume, volume); }
    void SetLanguage(int index) { ViewData()->SetLanguage(index); }

    void ShowOverlay(bool on) {
        ShowDebugInfo* const overlay = ControlsData::Overlay();
        if (on && !overlay) UIRoot::Current()->GetNode().AddComponent<ShowDebugInfo>();
        if (!on && overlay) overlay->DestroyComponent();
    }
};

REFLECT(ControlsWin) {
    type.Base<WindowOf<ControlsData>>();
    type.Method("Name_InputFieldTextChangedHandler", &ControlsWin::SetName);
    type.Method("Sound_ToggleValueChangedHandler", &ControlsWin::SetSound);
    type.Method("Volume_SliderValueChangedHandler", &ControlsWin::SetVolume);
    type.Method("Language_RadioSelectedChangedHandler", &ControlsWin::SetLanguage);
    type.Method("Overlay_ToggleValueChangedHandler", &ControlsWin::ShowOverlay);
}

}  // namespace gallery
