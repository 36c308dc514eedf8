#pragma once

#include "platform/standins/modal_screen.h"
#include "platform/tasks/task.h"

namespace platform::standins {

/// The question with its two buttons. The back key does not get round it.
class ConsentForm final : public ModalScreen {
public:
    static void Describe(TypeBuilder<ConsentForm>& type);

    /// Whether the user agrees.
    Task<bool> Answer() const { return answer_.GetTask(); }

private:
    void OnBackKey() override {}
    void Choose(bool agree);

    TaskSource<bool> answer_;
};

}  // namespace platform::standins
