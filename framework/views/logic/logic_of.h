#pragma once

#include <memory>

#include "framework/views/logic/logic.h"

namespace KDX {

/// A logic that is bound to one data object: it hears of that object's changes, and expires it along with itself.
template <std::derived_from<DataBase> TData, std::derived_from<Logic> Base = Logic>
class LogicOf : public Base {
public:
    static void Describe(TypeBuilder<LogicOf>& type) {
        type.template Base<Base>();
        type.template Mark<DestroyOnAppExitAttribute>();
    }

    /// Looked up afresh each time; null once the application has exited.
    virtual std::shared_ptr<TData> LogicData() const { return Base::template GetData<TData>(); }

protected:
    /// An override calls this first.
    void OnInited() override {
        Base::OnInited();
        this->Monitor(LogicData());
    }

    void OnBeforeDestroy() override {
        if (const auto data = LogicData()) MvcmvObjectExtentions::SetExpired(*data, true);
        Base::OnBeforeDestroy();
    }
};

}  // namespace KDX
