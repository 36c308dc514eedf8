#pragma once

#include <string_view>

#include "framework/core/scene_singleton.h"
#include "sdk/prelude.h"

namespace QK {

struct GDPRConfirm {
    static void Describe(TypeBuilder<GDPRConfirm>& type);

    /// The dialog has not been shown yet.
    bool firstShow = true;
    bool agree = true;
};

/// The stored answer to `UIGDPRConfirmDialog`. Each change is saved at once.
class DataGDPRConfirm final : public Singleton<DataGDPRConfirm> {
public:
    static constexpr std::string_view GDPRConfirmName = "GDPRConfirm";

    static void Describe(TypeBuilder<DataGDPRConfirm>& type);

    bool GetGDPRFirstShow() const { return gdprConfirm_.firstShow; }
    void SetGDPRFirstShow(bool first);
    bool GetGDPRAgreeState() const { return gdprConfirm_.agree; }
    void SetGDPRAgreeState(bool agree);
    void Save() const;

private:
    void OnCreate() override;

    GDPRConfirm gdprConfirm_;
};

}  // namespace QK
