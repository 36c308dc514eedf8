/*
 * Registers the reflection data of list entries, with `Index` marked against automatic binding to
 * the UI.
 */
#include "framework/views/data/view_list_item_data.h"

namespace KDX {

REFLECT(ViewListItemDataBase) {
    type.Name("KDX.Engine.UI.ViewListItemDataBase");
    type.Base<ViewDataBase>();
    type.Field("Index", &ViewListItemDataBase::Index).Mark<DontAutoBindToUIAttribute>();
}

}  // namespace KDX
