#pragma once

#include "framework/prelude.h"
#include "platform/reflection/marker.h"

// Markers for data classes: `type.Mark<SaveEncryptionDataToLocalAttribute>()`. Derived classes inherit them.
namespace KDX {

struct SaveDataAttibute : Marker {
protected:
    SaveDataAttibute() = default;
};

/// The class has one object, which is kept in the preference store under the type's full name.
struct SaveEncryptionDataToLocalAttribute : SaveDataAttibute {};

/// The same, and each save also writes the plain JSON to "<full name>.XLog" in the data folder.
struct ExportJsonToLocalAsyncAttribute : SaveEncryptionDataToLocalAttribute {};

/// `IsReset` turns true on each new local day.
struct EveryDayResetAttribute : Marker {};

/// `IsReset` turns true in each new local hour.
struct EveryHourResetAttribute : Marker {};

}  // namespace KDX
