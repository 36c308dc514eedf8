#pragma once

#include <memory>
#include <vector>

namespace platform {

/// A note put on a type, member, method or event. Derive to make a kind of marker; a search for one kind
/// also finds the kinds derived from it.
struct Marker {
    virtual ~Marker() = default;

    /// Whether classes derived from a marked class carry the marker too.
    virtual bool IsInherited() const { return true; }
};

/// The member is run-time state: it is neither cloned nor written to JSON.
struct Transient : Marker {};

/// The member is written to JSON although it is not public.
struct Serialized : Marker {};

/// Something that carries markers.
class Marked {
public:
    template <class M>
    std::vector<const M*> FindMarkers() const {
        std::vector<const M*> found;
        for (const auto& marker : markers_) {
            if (const auto* match = dynamic_cast<const M*>(marker.get())) found.push_back(match);
        }
        return found;
    }

    template <class M>
    const M* FindMarker() const {
        const auto found = FindMarkers<M>();
        return found.empty() ? nullptr : found.front();
    }

    template <class M>
    bool Has() const {
        return FindMarker<M>() != nullptr;
    }

    void AddMarker(std::shared_ptr<const Marker> marker) { markers_.push_back(std::move(marker)); }

protected:
    void InheritMarkers(const Marked& base) {
        for (const auto& marker : base.markers_) {
            if (marker->IsInherited()) markers_.push_back(marker);
        }
    }

private:
    std::vector<std::shared_ptr<const Marker>> markers_;
};

}  // namespace platform
