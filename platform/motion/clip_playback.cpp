/*
 * Binds a clip's tracks and calls to live objects once, at construction, then plays them against a
 * running clock. An advance moves the time, writes the sampled tracks to their members through
 * reflection, and then makes the calls that have come due. The bound lists run parallel to the
 * clip's own, so one index serves both. Targets are held by handle, and one that has gone is
 * passed over while the rest of the clip goes on.
 */
#include "platform/motion/clip_playback.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/reflection/read_context.h"
#include "platform/scene/node_path.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// The least of the tolerance of a time that frames add up to (`FrameClock::Tolerance`), as a clip's times are `float`.
constexpr double kTimeTolerance = 1e-5;

[[noreturn]] void ThrowMissing(const Clip& clip, const Node& node, std::string_view what) {
    throw JsonError(fmt::format("{}: {} has no \"{}\"", clip.Path(), node.Path(), what));
}

// Anything but a number stays as it is. A whole number comes out as a floating one.
void Negate(Json& number) {
    if (number.is_number()) number = -number.get<double>();
}

Json NegateX(Json position) {
    if (position.is_array() && !position.empty()) Negate(position[0]);
    return position;
}

Json NegateAngle(Json degrees) {
    Negate(degrees);
    return degrees;
}

/// Turns about y and z go the other way; a turn about x stays as it is.
Json NegateYZ(Json angles) {
    // Starting at 1 is what spares x: [10, 20, 30] becomes [10, -20, -30].
    for (std::size_t i = 1; angles.is_array() && i < angles.size(); ++i) Negate(angles[i]);
    return angles;
}

using MirrorFunction = Json (*)(Json);

/// For the node's own members that lie along x or turn across it.
MirrorFunction MirrorOf(const Clip::Track& track) {
    if (!track.component.empty()) return nullptr;
    if (track.member == "position") return NegateX;
    if (track.member == "angle") return NegateAngle;
    if (track.member == "rotation") return NegateYZ;
    return nullptr;
}

Node& FindNode(const Clip& clip, Node& root, const std::string& path) {
    Node* const node = ResolveNodePath(root, path);
    if (!node) ThrowMissing(clip, root, path);
    return *node;
}

}  // namespace

ClipPlayback::ClipPlayback(ClipPtr clip, Node& root) : clip_(std::move(clip)) {
    for (const Clip::Track& track : clip_->Tracks()) {
        Node& node = FindNode(*clip_, root, track.node);
        Object* target = &node;
        if (!track.component.empty()) {
            const Type* const type = Type::Find(track.component);
            // An unknown type name and a component that the node lacks end in the same error.
            target = type ? node.GetComponent(*type) : nullptr;
            if (!target) ThrowMissing(*clip_, node, track.component);
        }
        const Member* const member = target->GetType().FindMember(track.member);
        if (!member) ThrowMissing(*clip_, node, track.member);
        tracks_.push_back({target, member, MirrorOf(track)});
    }
    for (const Clip::Call& call : clip_->Calls()) {
        const Node& node = FindNode(*clip_, root, call.node);
        Component* const target = node.GetComponentWithMethod(call.method);
        if (!target) ThrowMissing(*clip_, node, call.method);
        calls_.push_back({target, target->GetType().FindMethod(call.method)});
    }
}

float ClipPlayback::NormalizedTime() const {
    // A clip of no length would divide by zero, so it counts as 0 until it is finished, and then
    // as 1.
    const float time = clip_->Length() > 0 ? static_cast<float>(time_ / clip_->Length()) : 0;
    return finished_ ? std::max(time, 1.0F) : time;
}

void ClipPlayback::ShowPose() const {
    // A loop wraps round: at 2.5 a clip of length 1 shows its pose at 0.5. A finished clip shows
    // exactly its end, though the time may lie a little before or after it.
    const double time = clip_->IsLooping() ? std::fmod(time_, clip_->Length()) : finished_ ? clip_->Length() : time_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const auto& [target, member, mirror] = tracks_[i];
        if (!target) continue;
        Json value = clip_->Tracks()[i].Sample(static_cast<float>(time));
        if (mirrored_ && mirror) value = mirror(std::move(value));
        member->Read(*target, value, ReadContext());
    }
}

void ClipPlayback::Seek(float time) {
    time_ = std::clamp(time, 0.0F, clip_->Length());
    // The count doubles as the index of the next call, which relies on the calls being in order of
    // time. A call at exactly this time is still ahead, so after a seek to 0 one at 0 gets made.
    callsMade_ = std::ranges::count_if(clip_->Calls(), [this](const Clip::Call& call) { return call.time < time_; });
    ShowPose();
}

void ClipPlayback::ShowEnd() {
    finished_ = true;
    ShowPose();
}

void ClipPlayback::Advance(double seconds) {
    // Counted even when finished, so that the normalized time can go on past 1.
    time_ += seconds;
    if (finished_ || stopped_) return;
    if (time_ < 0) {
        // The seek must come before the flag: once finished, a clip that does not loop shows its
        // end instead.
        Seek(0);
        finished_ = true;
        return;
    }
    const double length = clip_->Length();
    // Decided before the pose and the calls, as both depend on it. The tolerance lets a sum of
    // frames that falls just short of the length still count as the end.
    finished_ = !clip_->IsLooping() && time_ >= length - std::max(kTimeTolerance, FrameClock::Tolerance(length));
    ShowPose();
    MakeDueCalls();
}

void ClipPlayback::MakeDueCalls() {
    // Asked again each round, since a call may stop this playback.
    while (!calls_.empty() && !stopped_) {
        // With 3 calls, a count of 7 means loop 2 and index 1; at a length of 2 and a call time of
        // 0.5, that one is due at 4.5.
        const std::size_t loop = callsMade_ / calls_.size();
        const std::size_t index = callsMade_ % calls_.size();
        const Clip::Call& call = clip_->Calls()[index];
        if (loop > 0 && !clip_->IsLooping()) return;
        const double due = (static_cast<double>(loop) * clip_->Length()) + call.time;
        // At the finish the time no longer matters, so the calls left over are made now.
        if (!finished_ && due > time_ + std::max(kTimeTolerance, FrameClock::Tolerance(due))) return;

        // Counted first, so that a call which leads back here is not made twice. One whose target
        // has gone counts too, which keeps the index in step.
        ++callsMade_;
        const auto& [target, method] = calls_[index];
        if (target) console::RunGuarded([&] { method->Invoke(*target, call.arguments); });
    }
}

}  // namespace platform
