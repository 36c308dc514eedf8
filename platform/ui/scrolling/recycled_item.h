#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

/// Marks a node that a `RecyclingList` shows for one index after another.
class RecycledItem : public Component {
public:
    static void Describe(TypeBuilder<RecycledItem>& type);

    /// The index that it shows, or showed last.
    int Index() const { return index_; }
    const std::string& TemplateName() const { return templateName_; }

    /// For the list's user, to tell a fresh item from one that it has set up before.
    bool IsInitialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    friend class RecyclingList;

    int index_ = 0;
    std::string templateName_;
    bool initialized_ = false;
};

}  // namespace platform
