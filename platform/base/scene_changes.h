#pragma once

#include <cstdint>
#include <utility>

namespace platform {

/// Counts the changes that may alter what the scenes show or how they are laid out: a frame that finds the count as
/// it left it neither lays out nor draws. Whatever a graphic, a layout or a node's rectangle reads must mark a change
/// when it changes; the test harness checks that an unmarked frame would have looked the same. Main thread only, like
/// the scene.
class SceneChanges {
public:
    static void Mark() {
        if (!isDrawing_) ++count_;
    }
    static std::uint64_t Count() { return count_; }

    /// For the walk that draws: what a component sets from there, such as a material's inputs from its place on the
    /// screen, is in the very picture being drawn, and marks nothing.
    class Drawing {
    public:
        Drawing() { isDrawing_ = true; }
        ~Drawing() { isDrawing_ = false; }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
    };

private:
    static inline std::uint64_t count_ = 0;
    static inline bool isDrawing_ = false;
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
