/*
 * Gives scene tests a component that journals its life cycle, with a number, references, an event
 * and an update hook for them to use.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace platform {

/// A component that writes what happens to it into the run's journal.
struct Probe : Component {
    struct Journal : std::vector<std::string> {};

    static void Describe(TypeBuilder<Probe>& type);
    // Empties the journal as well, so each check sees what happened since the one before.
    static std::vector<std::string> TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }

    void Note(const std::string& what) { PerRun<Journal>().push_back(GetNode().Name() + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Updates are not journalled, which keeps the expected entries independent of the number of
    // steps.
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    float amount = 0;
    std::vector<Handle<Probe>> peers;
    Event<std::string> onPing;
    std::function<void()> onUpdate;
};

}  // namespace platform
