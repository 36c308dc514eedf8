/*
 * Writes the key's text into the node when the component is enabled, when the language changes and
 * when an active component gets another key.
 */
#include "game/services/localization/localized_text.h"

#include "game/services/localization/i18n_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/text.h"

namespace game {

REFLECT(LocalizedText) {
    type.Base<Component>();
    type.Property("key", &LocalizedText::Key, &LocalizedText::SetKey);
}

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    // While inactive the key is only stored; OnEnable shows it later.
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    subscription_ = I18NManager::Instance()->HandleLocalizationChanged([this] { Refresh(); });
    // The language may have changed while there was no subscription.
    Refresh();
}

void LocalizedText::Refresh() const {
    if (!key_.empty()) GetNode().RequireComponent<Text>().SetText(Localize(key_));
}

}  // namespace game
