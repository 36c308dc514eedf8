/*
 * Asks a stack of sources from the topmost down and returns the first answer, so an overlaid file
 * hides those of the same path below it, while a listing merges the paths of all layers.
 */
#include "platform/resources/layered_source.h"

#include <set>

namespace platform {

void LayeredSource::AddLayer(std::shared_ptr<const AssetSource> layer) {
    layers_.insert(layers_.begin(), std::move(layer));
}

std::optional<std::string> LayeredSource::ReadFile(std::string_view path) const {
    for (const auto& layer : layers_) {
        if (auto contents = layer->ReadFile(path)) return contents;
    }
    return std::nullopt;
}

std::vector<std::string> LayeredSource::List(std::string_view folder) const {
    // The set lists a path that several layers have just once, and keeps the paths sorted.
    std::set<std::string> paths;
    for (const auto& layer : layers_) {
        for (std::string& path : layer->List(folder)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::filesystem::path> LayeredSource::FindFile(std::string_view path) const {
    for (const auto& layer : layers_) {
        if (auto file = layer->FindFile(path)) return file;
    }
    return std::nullopt;
}

}  // namespace platform
