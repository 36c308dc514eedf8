#pragma once

#include <string>

#include "game/prelude.h"

/// The game's reminder texts.
namespace game::GameNotification {

inline constexpr int noticeTermCount = 21;

struct Notice {
    std::string title;
    std::string text;
};

/// One of the texts, by chance, in the current language.
Notice GetRandomTranslatedMesg();

}  // namespace game::GameNotification
