#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "platform/reflection/type.h"

namespace game {

/// The art that the player owns. `PlayerManager` stores it.
class UserTheme {
public:
    static void Describe(TypeBuilder<UserTheme>& type);

    /// A new background keeps that mark until it is first chosen.
    void AddTheme(const std::string& id, bool isNew);
    void AddCardback(const std::string& id);
    void AddCardfront(const std::string& id);

    bool ContainTheme(std::string_view id) const;
    bool ContainCardback(std::string_view id) const;
    bool ContainCardfront(std::string_view id) const;
    bool IsNewTheme(std::string_view id) const;
    bool HasNewTheme() const { return !newThemeIds_.empty(); }
    /// Returns whether it had the mark.
    bool RemoveNewTheme(std::string_view id);

    /// At most one background a day is given for wins.
    bool CanGetTheme() const;
    void UpdateGetThemeDate();

private:
    std::vector<std::string> themeIds_;
    std::vector<std::string> newThemeIds_;
    std::vector<std::string> cardfrontIds_;
    std::vector<std::string> cardbackIds_;
    int lastWinGetDate_ = 0;
};

}  // namespace game
