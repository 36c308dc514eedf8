#pragma once

#include "game/prelude.h"
#include "game/services/game_start.h"
#include "platform/scene/component.h"

namespace game {

/// The commands that buttons are bound to. Each posts one message.
class Control : public Component {
public:
    static void Describe(TypeBuilder<Control>& type);

    // These two are ignored unless a game is in progress.
    void Hint();
    void Undo();

    /// A random deal.
    void NewGame() { NewGame(GameStart::Now(GameMode::Random)); }
    void NewGame(const GameStart& request);
    void WinningGame() { NewGame(GameStart::Now(GameMode::Winnable)); }
    /// The same deal again.
    void ReplaceGame();

    void ShowMenu();
    void ShowOption();
    void ShowStatistics();
    void ShowLanguage();
    void ShowTheme();
    void ShowDaily();
    void ShowMagicWandTip();
};

}  // namespace game
