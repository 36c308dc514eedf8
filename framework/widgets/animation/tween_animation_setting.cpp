#include "framework/widgets/animation/tween_animation_setting.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(TweenSetting) {
    type.Field("Ease", &TweenSetting::Ease);
    type.Field("Enable", &TweenSetting::Enable);
}

REFLECT(TweenSettingMove) {
    type.Base<TweenSetting>();
    type.Field("TargetLocalPosition", &TweenSettingMove::TargetLocalPosition);
}

REFLECT(TweenSettingColor) {
    type.Base<TweenSetting>();
    type.Field("TargetColor", &TweenSettingColor::TargetColor);
}

REFLECT(TweenSettingScale) {
    type.Base<TweenSetting>();
    type.Field("TargetLocalScale", &TweenSettingScale::TargetLocalScale);
}

REFLECT(TweenStepSetting) {
    type.Field("TotalTime", &TweenStepSetting::TotalTime);
    type.Field("Move", &TweenStepSetting::Move);
    type.Field("Color", &TweenStepSetting::Color);
    type.Field("Scale", &TweenStepSetting::Scale);
}

REFLECT(TweenAnimationSetting) {
    type.Field("AutoPlay", &TweenAnimationSetting::AutoPlay);
    type.Field("AutoDestroy", &TweenAnimationSetting::AutoDestroy);
    type.Field("Setting", &TweenAnimationSetting::Setting);
}

}  // namespace KDX
