#pragma once

#include <optional>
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
    /// What the texts are made of besides their labels, which change only in `GetTitleText`: the texts are formatted
    /// again only when one of these or a label changes.
    struct Shown {
        int score = 0;
        int seconds = 0;
        int moves = 0;
        /// None while developer mode is off; then the developer line is left as it is.
        std::optional<std::optional<int>> levelId;

        bool operator==(const Shown&) const = default;
    };

    void GetTitleText();
    void ShowLeveId();

    Handle<Text> scoreText_;
    Handle<Text> timeText_;
    Handle<Text> stepText_;
    Handle<Text> levelId_;
    std::string scoreTitle_;
    std::string timeTitle_;
    std::string stepTitle_;
    /// None until the texts are first formatted, and again after the labels change.
    std::optional<Shown> shown_;
};

}  // namespace game
