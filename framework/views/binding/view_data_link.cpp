/*
 * Moves a view's handlers and change subscription from one data object to the next. SetData
 * detaches the old data, attaches the new, gives it to the logic and then reports the change.
 * Release detaches before it destroys the logic.
 */
#include "framework/views/binding/view_data_link.h"

#include "framework/views/binding/data_binding.h"

namespace KDX {

ViewDataLink::~ViewDataLink() {
    // A view that was never active gets no destroy hook; the registry then destroys its logic.
    if (logic_) logic_->SetExpired(true);
}

bool ViewDataLink::SetData(std::shared_ptr<ViewDataBase> data, Former former) {
    if (!logic_ || (data == bound_ && data == Data())) return false;

    for (const auto& replaced : {bound_, Data()}) {
        if (former == Former::Expire && replaced && replaced != data)
            MvcmvObjectExtentions::SetExpired(*replaced, true);
    }
    Unbind();

    bound_ = data;
    if (data) dataChanges_ = data->OnDataChangedEvent.Subscribe(onChanged_);
    ViewUtils::RegisteHandlerToData(&view_, data.get());
    logic_->SetData(std::move(data));
    // Runs once the logic has been given the new data, so that a callback that asks for Data()
    // gets it.
    onChanged_();
    return true;
}

void ViewDataLink::Release() {
    Unbind();
    if (!logic_) return;
    logic_->BeforeDestroy();
    MvcmvObjectExtentions::SetExpired(*logic_, true);
    logic_.reset();
}

void ViewDataLink::Unbind() {
    dataChanges_.Cancel();
    ViewUtils::UnRegisteHandlerFromData(&view_, bound_.get());
    bound_.reset();
}

}  // namespace KDX
