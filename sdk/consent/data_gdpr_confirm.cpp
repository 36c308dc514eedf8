/*
 * Loads the consent record on creation, keeps it in memory and writes the whole of it back on each
 * change.
 */
#include "sdk/consent/data_gdpr_confirm.h"

#include "sdk/base/qk_prefs.h"

namespace QK {

REFLECT(GDPRConfirm) {
    // These names are the keys in the stored JSON. After a renaming, records stored earlier lack
    // the new key, and the member falls back to its default.
    type.Field("firstShow", &GDPRConfirm::firstShow);
    type.Field("agree", &GDPRConfirm::agree);
}

REFLECT(DataGDPRConfirm) {
    type.Base<Component>();
}

void DataGDPRConfirm::OnCreate() {
    gdprConfirm_ = QKPrefs::LoadFromJson<GDPRConfirm>(GDPRConfirmName).value_or(GDPRConfirm());
    // Puts a record of defaults in place of one that was absent or damaged.
    Save();
}

void DataGDPRConfirm::SetGDPRFirstShow(bool first) {
    gdprConfirm_.firstShow = first;
    Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool agree) {
    gdprConfirm_.agree = agree;
    Save();
}

void DataGDPRConfirm::Save() const {
    QKPrefs::SaveJsonData(GDPRConfirmName, gdprConfirm_);
}

}  // namespace QK
