#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "game/services/themes/theme_data.h"

namespace game {

/// The catalogues of backgrounds ("themes"), card backs and card faces, and the player's choice from each.
class ThemeManager : public Singleton<ThemeManager> {
public:
    using Catalogue = std::vector<ThemeData>;

    static void Describe(TypeBuilder<ThemeManager>& type);

    /// Only the first call does anything.
    void Init();

    // The chosen ids, also before `Init`.
    const std::string& GetTheme();
    const std::string& GetCardback();
    const std::string& GetCardfront();

    // These store and announce a change, and ignore an id that is not in the catalogue.
    void SetTheme(const std::string& id);
    void SetCardback(const std::string& id);
    void SetCardfront(const std::string& id);

    /// The chosen background's row, or else the first; null when there are none.
    const ThemeData* GetThemeData();
    const ThemeData* GetThemeData(std::string_view id) const;
    const ThemeData* GetCardbackData(std::string_view id) const;
    const ThemeData* GetCardfrontData(std::string_view id) const;

    /// The name of the back's sprite.
    std::optional<std::string> GetCardbackImage(std::string_view id) const;
    std::optional<std::string> GetSettingCardbackImage() { return GetCardbackImage(GetCardback()); }
    /// 1 when the stored choice names no style, which would leave every face blank.
    int GetSettingCardfrontStyle();

    // In display order.
    const Catalogue& GetThemeDatas() const { return themes_; }
    const Catalogue& GetCardbacks() const { return cardbacks_; }
    const Catalogue& GetCardfronts() const { return cardfronts_; }

    /// The backgrounds still to be won by playing.
    std::vector<std::string> GetDealUnlockThemeIds() const;
    std::optional<std::string> GetNextDealUnlockThemeId() const;

private:
    std::string theme_;
    std::string cardback_;
    std::string cardfront_;
    Catalogue themes_;
    Catalogue cardbacks_;
    Catalogue cardfronts_;
    bool init_ = false;
};

}  // namespace game
