#include "framework/core/engine_singleton.h"

#include <utility>

#include "framework/views/application.h"

namespace KDX {

void EngineSingletonBase::JoinApplication() {
    Application& application = Application::Instance();
    application.OnExitEvent.Add(*this, &EngineSingletonBase::OnUnInit);
    application.OnLoopEvent.Add(*this, &EngineSingletonBase::LoopEventHandler);
    application.OnPauseEvent.Add(*this, &EngineSingletonBase::OnPauseEventHandler);
    OnInit();
}

void EngineSingletonBase::LoopEventHandler() {
    if (std::exchange(isDirt_, false)) OnDirt();
}

void EngineSingletonBase::OnUnInit() {
    Application& application = Application::Instance();
    application.OnExitEvent.Remove(*this);
    application.OnLoopEvent.Remove(*this);
    application.OnPauseEvent.Remove(*this);
}

}  // namespace KDX
