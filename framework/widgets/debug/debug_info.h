#pragma once

#include <string>
#include <vector>

namespace KDX {

/// Gives the debug overlay some of its lines.
class IDebugInfo {
public:
    virtual ~IDebugInfo() = default;

    /// Once a frame.
    virtual void Update() {}
    virtual std::vector<std::string> GetDebugInfo() const = 0;
};

}  // namespace KDX
