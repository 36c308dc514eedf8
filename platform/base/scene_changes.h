#pragma once

#include <cstdint>
#include <utility>

namespace platform {

/// Counts the changes that may alter what the scenes show or how they are laid out: a frame that finds the count as
/// it left it neither lays out nor draws. Whatever a graphic, a layout or a node's rectangle reads must mark a change
/// when it changes, and the walk that draws marks nothing; the test build checks both. The count belongs to the run,
/// whose scene keeps it; without a run nothing is counted, since a run lays out and draws its first frame regardless.
/// The scene is the main thread's: a mark from another thread, where a worker fills a record it reads, is no change
/// to it and is dropped.
class SceneChanges {
public:
    static void Mark();
    /// The current run's count; 0 without one.
    static std::uint64_t Count();
};

/// Sets `field` and marks a change, unless it holds an equal value already: a setter called every frame with the
/// same value costs nothing downstream.
template <class T, class U>
bool AssignAndMark(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    SceneChanges::Mark();
    return true;
}

}  // namespace platform
