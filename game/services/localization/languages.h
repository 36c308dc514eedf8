#pragma once

#include <span>
#include <string_view>

#include "game/prelude.h"

namespace game {

struct Language {
    std::string_view name;         ///< As in the sheets' header row and in the store.
    std::string_view displayName;  ///< In the language itself.
    std::string_view tag;          ///< BCP 47.
};

/// The languages that the game offers, in the order of the language window.
std::span<const Language> Languages();

const Language* FindLanguage(std::string_view name);
/// Whether the language is written from right to left, so that a line of controls reads the other way round.
bool IsRightToLeft(const Language& language);
/// For a locale such as "pt-BR"; null when the game does not speak it.
const Language* FindLanguageOfLocale(std::string_view locale);

}  // namespace game
