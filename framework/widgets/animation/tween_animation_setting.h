#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/motion/ease.h"
#include "platform/reflection/type.h"

namespace KDX {

/// What the three parts of a step share.
struct TweenSetting {
    static void Describe(TypeBuilder<TweenSetting>& type);

    platform::Ease Ease = platform::Ease::Linear;
    bool Enable = false;
};

struct TweenSettingMove : TweenSetting {
    static void Describe(TypeBuilder<TweenSettingMove>& type);
    TweenSettingMove() { Enable = true; }

    Vec3 TargetLocalPosition{0};
};

struct TweenSettingColor : TweenSetting {
    static void Describe(TypeBuilder<TweenSettingColor>& type);

    Color TargetColor;
};

struct TweenSettingScale : TweenSetting {
    static void Describe(TypeBuilder<TweenSettingScale>& type);

    Vec3 TargetLocalScale{1};
};

/// Its parts run together.
struct TweenStepSetting {
    static void Describe(TypeBuilder<TweenStepSetting>& type);

    float TotalTime = 1;
    TweenSettingMove Move;
    TweenSettingColor Color;
    TweenSettingScale Scale;
};

struct TweenAnimationSetting {
    static void Describe(TypeBuilder<TweenAnimationSetting>& type);

    bool AutoPlay = false;
    bool AutoDestroy = false;
    /// One after another.
    std::vector<TweenStepSetting> Setting{TweenStepSetting()};
};

}  // namespace KDX
