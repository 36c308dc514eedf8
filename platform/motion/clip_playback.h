#pragma once

#include <vector>

#include "platform/motion/clip.h"
#include "platform/reflection/type.h"
#include "platform/scene/node.h"

namespace platform {

/// One playing of a clip on a node tree.
class ClipPlayback {
public:
    /// Throws, naming the clip, when it mentions a node, member or method that the tree lacks.
    ClipPlayback(ClipPtr clip, Node& root);

    const Clip& GetClip() const { return *clip_; }
    /// Time played over the clip's length. It goes on past 1.
    float NormalizedTime() const;
    bool IsFinished() const { return finished_; }

    /// Shows the clip as it is at the present time, calling nothing.
    void ShowPose() const;
    /// Jumps to a time and shows its pose. The calls before it are left out.
    void Seek(float time);
    /// Skips to the last pose, calling nothing.
    void ShowEnd();
    /// Moves on, shows the pose and makes the calls that were passed. A finished clip leaves the tree alone.
    /// Going backwards calls nothing, and finishes at the start.
    void Advance(double seconds);
    /// Makes no further call, not even within a running `Advance`.
    void Stop() { stopped_ = true; }
    /// Shows the poses mirrored left to right from the next one on: a node's position is taken the other way along
    /// x, and its angle turns the other way. Right for nodes anchored in the middle or themselves mirrored in place.
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }

private:
    struct BoundTrack {
        Handle<Object> target;
        const Member* member;
        Json (*mirror)(Json value) = nullptr;  // Null for a member that a mirrored pose leaves alone.
    };
    struct BoundCall {
        Handle<Object> target;
        const Method* method;
    };

    void MakeDueCalls();

    ClipPtr clip_;
    std::vector<BoundTrack> tracks_;
    std::vector<BoundCall> calls_;
    double time_ = 0;
    std::size_t callsMade_ = 0;  // Across all loops.
    bool finished_ = false;
    bool stopped_ = false;
    bool mirrored_ = false;
};

}  // namespace platform
