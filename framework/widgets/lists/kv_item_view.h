#pragma once

#include <memory>

#include "framework/core/view/view_interface.h"
#include "framework/views/data/ui_view_kv_data.h"
#include "platform/scene/component.h"

namespace KDX {

/// Shows a pair in its nodes "Key" and "Value". It needs neither the registry nor the application's loop.
class KVItemView : public Component, public virtual IView, public ISetUIValue {
public:
    static void Describe(TypeBuilder<KVItemView>& type);

    const std::shared_ptr<UIViewKVData>& ViewData() const { return viewData_; }
    /// Another pair shows at once. Anything else is ignored.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return viewData_; }

    Node& Transform() const final { return GetNode(); }
    bool Alive() const override { return alive_; }
    void BeforePain() final { OnBeforePain(); }
    void BeforeDestroy() final { OnBeforeDestroy(); }

    /// Whether the next update repaints.
    bool IsDirt = true;

protected:
    void OnStart() override { BeforePain(); }
    void OnUpdate() override { RepaintIfDirty(); }
    void OnDestroy() override;

    virtual void OnPain();
    virtual void OnPain(UIViewKVData& record);
    virtual void OnBeforePain() {}
    virtual void OnBeforeDestroy() {}

private:
    void RepaintIfDirty();

    std::shared_ptr<UIViewKVData> viewData_;
    bool alive_ = true;
};

}  // namespace KDX
