#include "examples/app/prelude.h"
#include "framework/views/root/ui_root.h"
#include "framework/views/windows/app_quit_win_base.h"

namespace gallery {

struct QuitData : ViewDataBase {};

class QuitWin : public AppQuitWinBase<QuitData> {
public:
    static void Describe(TypeBuilder<QuitWin>& type);
};

REFLECT(QuitWin) {
    type.Base<WindowOf<QuitData>>();
    type.Method("Quit_ClickHandler", &QuitWin::ExitApp);
}

/// Starts the framework, and opens the loading window that Setting.json names.
class GalleryRoot : public UIRoot {
public:
    static void Describe(TypeBuilder<GalleryRoot>& type);

    /// Going back leaves a page, then asks, and then quits.
    void ExitApp(IAppQuitWin* asking) override {
        if (asking) {
            UIRoot::ExitApp(asking);
        } else if (Window::GetAllWindows().size() > 1) {
            WindowManager::Instance().Pop();
        } else {
            Window::OpenWin<QuitWin>();
        }
    }
};

REFLECT(GalleryRoot) {
    type.Base<UIRoot>();
}

}  // namespace gallery
