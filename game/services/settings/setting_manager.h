#pragma once

#include <string>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"

namespace game {

/// The player's options. A setter stores its value without a flush and announces it, changed or not.
class SettingManager : public Singleton<SettingManager> {
public:
    static void Describe(TypeBuilder<SettingManager>& type);

    /// Loads the developer flags, then the options.
    void Init();

    bool Hint() const { return hint_; }
    bool Sound() const { return sound_; }
    bool Draw3() const { return draw3_; }
    bool LeftHand() const { return leftHand_; }
    /// Empty until a language has been chosen.
    const std::string& Language() const { return language_; }
    const std::string& Theme() const { return theme_; }
    const std::string& Cardback() const { return cardback_; }
    const std::string& Cardfront() const { return cardfront_; }
    bool Notification() const { return notification_; }
    bool MagicWand() const { return magicWand_; }
    bool ShowCardCounts() const { return showCardCounts_; }
    bool ToggleToolbar() const { return toggleToolbar_; }
    bool AutoComplete() const { return autoComplete_; }

    void SetHint(bool on);
    void SetSound(bool on);
    void SetDraw3(bool on);
    void SetLeftHand(bool on);
    void SetLanguage(const std::string& name);
    void SetTheme(const std::string& id);
    void SetCardback(const std::string& id);
    void SetCardfront(const std::string& id);
    void SetNotification(bool on);
    void SetMagicWand(bool on);
    void SetShowCardCounts(bool on);
    void SetToggleToolbar(bool on);
    void SetAutoComplete(bool on);

private:
    // The initial values are a new player's options.
    bool hint_ = true;
    bool sound_ = true;
    bool draw3_ = false;
    bool leftHand_ = false;
    std::string language_;
    std::string theme_ = "Theme01";
    std::string cardback_ = "Cardback01";
    std::string cardfront_ = "1";
    bool notification_ = true;
    bool magicWand_ = false;
    bool showCardCounts_ = true;
    bool toggleToolbar_ = false;
    bool autoComplete_ = true;
};

}  // namespace game
