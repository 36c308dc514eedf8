#pragma once

#include <map>
#include <string>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/screens/options/ui_language_item.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace game {

/// The list of languages. Its buttons apply the choice as they close it; the back key discards the choice.
class UILanguage : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UILanguage>& type);

    void OnSelectedCallback(const std::string& language);
    void OnCloseClick();

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    void LoadItems();
    void ShowStoredLanguage();

    Handle<Button> closeBtn_;
    Handle<Node> itemParent_;
    Handle<ScrollView> list_;
    std::string currentLanguage_;
    std::map<std::string, Handle<UILanguageItem>> itemDict_;
};

}  // namespace game
