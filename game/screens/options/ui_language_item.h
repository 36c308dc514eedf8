/*
 * Declares a row that holds its language and a selection mark. Create builds it under a parent,
 * and the owner then sets selectedCallback and drives SetSelected.
 */
#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// One row of the list of languages.
class UILanguageItem : public Component {
public:
    static void Describe(TypeBuilder<UILanguageItem>& type);

    static UILanguageItem& Create(std::string language, Node& parent);

    void SetSelected(bool selected) { selectedGo_->SetActive(selected); }
    void OnClick();

    // Called with language_ on a click; while it is empty, a click does nothing.
    std::function<void(const std::string& language)> selectedCallback;

protected:
    void OnStart() override;

private:
    Handle<Text> titleText_;
    Handle<Node> selectedGo_;
    std::string language_;
    Handle<Button> button_;
};

}  // namespace game
