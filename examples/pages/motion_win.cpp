// A routine plays the animation that a template describes, and a sound when that has ended.

#include "examples/app/page_data.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/audio/audio_services.h"
#include "framework/views/windows/window_of.h"
#include "framework/widgets/animation/animation_utils.h"

namespace gallery {

struct MotionData : PageData {
    static void Describe(TypeBuilder<MotionData>& type) {
        type.Base<ViewDataBase>();
        type.Property("Count", [](const MotionData& data) { return data.profile_->stars; });
    }
};

struct MotionWin : WindowOf<MotionData> {
    static void Describe(TypeBuilder<MotionWin>& type);

    void Collect() { StartRoutine(FlyToPurse()); }

    Routine FlyToPurse() {
        SetTouch(false);
        co_await AnimationUtils::PlayTweenAndWaitComplete(flyer, purse);
        AudioServices::Instance().PlaySound("star_collect.wav");
        ProfileLogic::SingletonInstance().AddStar();
        SetTouch(true);
    }

    Handle<CanvasView> flyer;
    Handle<CanvasView> purse;
};

REFLECT(MotionWin) {
    type.Base<WindowOf<MotionData>>();
    type.Field("Flyer", &MotionWin::flyer);
    type.Field("Purse", &MotionWin::purse);
    type.Method("Collect_ClickHandler", &MotionWin::Collect);
}

}  // namespace gallery
