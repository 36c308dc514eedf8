#pragma once

#include <string_view>

#include "framework/core/view/view_children.h"
#include "framework/views/data/view_data_base.h"

/// Binding view data to a view by name; binding_markers.h has the ways to steer it.
namespace KDX::ViewUtils {

/// The event "Sold" of a view's data is handled by the view's method "Sold_Handler".
inline constexpr std::string_view ClassEventHandlerSuffix = "_Handler";

/// `ApplyDataToUI`, unless the data's class opts out. Throws a `KDXException` without data.
void AutoApplyDataToUI(IView& view, const ViewDataBase* data);

/// Puts each public member into the node of its name: the fields, then the properties. A member without a node or
/// a value is logged and passed over; a value that its widget cannot convert throws.
void ApplyDataToUI(IView& view, const ViewDataBase& data);

/// The same for one member.
void SetValueWithData(IView& view, const ViewDataBase& dt, const Member& member, Candidates childTran = {});

/// Logs that a member has no node.
void NoUIForData(const IView& view, std::string_view uiName, const ViewDataBase& data);

/// Attaches the view's handlers to the data's described events. An event without one is logged.
void RegisteHandlerToData(IView* view, ViewDataBase* data);
void UnRegisteHandlerFromData(const IView* view, ViewDataBase* data);

/// Expires the list in each described member that holds one.
void DestroyListArrayFields(const ViewDataBase& viewData);

}  // namespace KDX::ViewUtils
