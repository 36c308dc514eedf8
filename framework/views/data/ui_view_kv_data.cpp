/*
 * Describes the pair's two getters, so that binding by name can find their values.
 */
#include "framework/views/data/ui_view_kv_data.h"

namespace KDX {

REFLECT(UIViewKVData) {
    type.Name("KDX.Engine.UI.UIViewKVData");
    type.Base<ViewDataBase>();
    type.Property("Key", &UIViewKVData::Key);
    type.Property("Value", &UIViewKVData::Value);
}

}  // namespace KDX
