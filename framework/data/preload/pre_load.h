#pragma once

#include <memory>
#include <string>

#include "framework/prelude.h"
#include "platform/base/object.h"
#include "platform/tasks/task.h"

namespace KDX {

class LoadingWinData;

enum class PreloadType { Patch, PreLoad };

/// How a step has fared.
enum class Error { No_Error = 0, UNKNOW = -1, PATCH_FAIL = -2, LOAD_FAIL = -3, DOWN_LOADFAIL = -4 };

/// Why the loading window shows.
enum class LoadType { StartAPPLoad, ShowWinLoad };

/// One step of what has to be loaded before a screen is shown. A runner starts each step once, and watches
/// `IsComplate` and `GetError`.
class IPreLoad : public virtual Object {
public:
    virtual std::string TagName() const = 0;
    virtual Error GetError() const = 0;
    virtual PreloadType GetLoadType() const { return PreloadType::PreLoad; }
    virtual bool IsComplate() const = 0;

    /// Reports into `data` as step `index` of `count`.
    virtual Task<> LoadAsync(std::shared_ptr<LoadingWinData> data, int count, int index) = 0;
    /// Releases what the step has loaded.
    virtual void UnLoad() {}
};

}  // namespace KDX
