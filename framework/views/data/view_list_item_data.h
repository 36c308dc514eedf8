#pragma once

#include "framework/views/data/view_data_base.h"

namespace KDX {

/// The data of one entry of a list.
class ViewListItemDataBase : public ViewDataBase {
public:
    static void Describe(TypeBuilder<ViewListItemDataBase>& type);

    /// Its place in the list that shows it.
    int Index = -1;

protected:
    ViewListItemDataBase() = default;
};

}  // namespace KDX
