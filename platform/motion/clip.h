#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/motion/ease.h"
#include "platform/reflection/value.h"

namespace platform {

class Clip;
class Resources;
using ClipPtr = std::shared_ptr<const Clip>;

/// Keyframed changes to the members of a node tree, and calls at set times; docs/templates.md has the format.
class Clip {
public:
    struct Key {
        float time = 0;
        Json value;
        Ease ease = Ease::Linear;  ///< On the way to this key.
    };

    struct Track {
        std::string node;       ///< A path from the playing node.
        std::string component;  ///< Empty for a member of the node itself.
        std::string member;
        std::vector<Key> keys;

        /// Numbers, arrays of numbers and colours blend; anything else changes at its key.
        Json Sample(float time) const;
    };

    struct Call {
        float time = 0;
        std::string node;
        std::string method;
        std::vector<Value> arguments;
    };

    /// Null when there is no such file. Throws for a malformed one, naming it.
    static ClipPtr Load(Resources& resources, std::string_view path);

    Clip(std::string path, const Json& json);

    const std::string& Path() const { return path_; }
    /// The last step of the path.
    std::string_view Name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }
    float Length() const { return length_; }
    bool IsLooping() const { return looping_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Call>& Calls() const { return calls_; }

private:
    void Read(const Json& json);

    std::string path_;
    float length_ = 0;
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<Call> calls_;
};

}  // namespace platform
