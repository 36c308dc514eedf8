#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/base/subscription.h"
#include "platform/scene/component.h"

namespace game {

/// Keeps the `Text` of its node at a key's text in the current language. With no key it leaves the text alone.
class LocalizedText : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Cancel(); }

private:
    void Refresh() const;

    std::string key_;
    Subscription subscription_;
};

}  // namespace game
