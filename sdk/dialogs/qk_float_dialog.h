#pragma once

#include <string_view>

#include "platform/reflection/reflect.h"
#include "sdk/dialogs/qk_view.h"

namespace QK {

/// A dialog that stacks on whichever is on top. It is made anew for every showing: closing destroys it.
class QKFloatDialog : public QKView {
public:
    static void Describe(TypeBuilder<QKFloatDialog>& type);

    /// Builds the template QKSdk/Prefabs/<name> under `parent`. The name is that of the class unless given.
    template <std::derived_from<QKFloatDialog> T>
    static T& Create(Node* parent, std::string_view name = {}) {
        return CreateNode(parent, name.empty() ? TypeOf<T>().ShortName() : name).template RequireComponent<T>();
    }

    void Show(bool flag) override;
    void SignInFloatParentDialog(QKView& dialog) override { floatParentDialog_ = &dialog; }

    /// A closed dialog lingers until the end of the frame, but cannot be shown again.
    bool IsClosed() const { return !IsEnabled(); }

protected:
    void MakeRelationship() override;
    void AdaptiveScreen() override {}
    void DoAfterClose(bool flag) override;

private:
    static Node& CreateNode(Node* parent, std::string_view name);

    Handle<QKView> floatParentDialog_;
};

}  // namespace QK
