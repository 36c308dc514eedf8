/*
 * Turns button presses into messages, so that a button needs no knowledge of who carries out the
 * command. The class keeps no state. Both ways to start a new deal end in the NewGame that takes a
 * request, which travels as the payload.
 */
#include "game/engine/driver/control.h"

#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/messages/event_manager.h"
#include "platform/reflection/reflect.h"

namespace game {

using EventManager::PostMessage;
using EventManager::PostMessageData;

REFLECT(Control) {
    // Lookups by name have to use this form, which differs from the C++ name.
    type.Name("Pento.Control");
    type.Base<Component>();
    type.Method("Hint", &Control::Hint);
    type.Method("Undo", &Control::Undo);
    // NewGame is overloaded, so the cast picks the form without arguments.
    type.Method("NewGame", static_cast<void (Control::*)()>(&Control::NewGame));
    type.Method("WinningGame", &Control::WinningGame);
    type.Method("ReplaceGame", &Control::ReplaceGame);
    type.Method("ShowMenu", &Control::ShowMenu);
    type.Method("ShowOption", &Control::ShowOption);
    type.Method("ShowStatistics", &Control::ShowStatistics);
    type.Method("ShowLanguage", &Control::ShowLanguage);
    type.Method("ShowTheme", &Control::ShowTheme);
    type.Method("ShowDaily", &Control::ShowDaily);
    type.Method("ShowMagicWandTip", &Control::ShowMagicWandTip);
}

void Control::Hint() {
    // Outside a game the press is dropped, not kept for the next deal.
    if (ZazevovuManager::Instance()->IsGaming()) PostMessage(MsgType::Game_Hint);
}

void Control::Undo() {
    if (ZazevovuManager::Instance()->IsGaming()) PostMessage(MsgType::Game_Undo);
}

void Control::NewGame(const GameStart& request) {
    PostMessageData(MsgType::Game_NewGame, request);
}

void Control::ReplaceGame() {
    // Unlike Hint and Undo, this is posted whether or not a game is in progress.
    PostMessage(MsgType::Game_ReplaceGame);
}

void Control::ShowMenu() {
    PostMessage(MsgType::UI_ShowMenu);
}

void Control::ShowOption() {
    PostMessage(MsgType::UI_ShowOption);
}

void Control::ShowStatistics() {
    PostMessage(MsgType::UI_ShowStatistics);
}

void Control::ShowLanguage() {
    PostMessage(MsgType::UI_ShowLanguage);
}

void Control::ShowTheme() {
    PostMessage(MsgType::UI_ShowTheme);
}

void Control::ShowDaily() {
    // Listeners get a null payload from here and have to allow for it.
    PostMessageData(MsgType::UI_ShowDaily, nullptr);
}

void Control::ShowMagicWandTip() {
    PostMessage(MsgType::UI_ShowMagicWandUseTip);
}

}  // namespace game
