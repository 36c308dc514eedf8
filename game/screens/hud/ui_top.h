#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The header with score, time and moves, and for developers the id of the deal.
class UITop : public Component {
public:
    static void Describe(TypeBuilder<UITop>& type);

    /// Null until the header has started.
    static Handle<UITop> Instance();

    void HideLevel() { levelId_->GetNode().SetActive(false); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void GetTitleText();
    void ShowLeveId();

    Handle<Text> scoreText_;
    Handle<Text> timeText_;
    Handle<Text> stepText_;
    Handle<Text> levelId_;
    std::string scoreTitle_;
    std::string timeTitle_;
    std::string stepTitle_;
};

}  // namespace game
