#pragma once

#include <string>
#include <utility>

#include "framework/prelude.h"
#include "platform/base/object.h"
#include "platform/reflection/marker.h"

namespace KDX {

/// Objects of a class with this marker expire when the application exits.
struct DestroyOnAppExitAttribute : Marker {};

/// Whatever the registry lists under a name: views, data, view data and logic.
class IMvcvmObject : public virtual Object {
public:
    /// Empty until the object is registered.
    const std::string& MvcvmObjectName() const { return name_; }
    /// An expired object is found by no lookup, and leaves the registry with its next purge.
    bool Expired() const { return expired_; }

    // For the framework. Other code goes through `MvcmvObjectExtentions`.

    void SetMvcvmObjectName(std::string name) { name_ = std::move(name); }
    virtual void SetExpired(bool expired) { expired_ = expired; }
    /// Once, when the registry drops an object that is not a view.
    virtual void BeforeDestroy() {}

private:
    std::string name_;
    bool expired_ = false;
};

/// A registered object that puts off work until the registry's next pass.
class IRunOnDirt : public virtual Object {
public:
    bool IsDirt() const { return isDirt_; }
    void SetIsDirt(bool isDirt) { isDirt_ = isDirt; }

    /// The work that was put off. It is asked for in every pass until the object clears its flag.
    virtual void RunOnDirt() = 0;

    /// What the pass calls: the place for a base class to do what no override of `RunOnDirt` may skip.
    virtual void ProcessDirt() { RunOnDirt(); }

private:
    bool isDirt_ = false;
};

/// A registered object whose set-up has to wait until the application's resources are loaded.
class InitAfterGameResLoaded : public virtual IMvcvmObject {
public:
    virtual bool IsInited() const = 0;
    virtual void InitAfterResLoaded() = 0;
};

}  // namespace KDX
