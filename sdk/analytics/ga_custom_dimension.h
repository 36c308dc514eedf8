/*
 * Keeps three separate lists of tags that can be saved and loaded as one object. The setters add a
 * tag only if its list lacks it, and nothing here removes one.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/reflect.h"
#include "sdk/prelude.h"

namespace QK {

/// The stored tags that sort this player into groups. Each is kept once.
struct GaCustomDimension {
    using Tags = std::vector<std::string>;

    static void Describe(TypeBuilder<GaCustomDimension>& type) {
        // The manager stores this struct as JSON, so a renamed field would no longer find the tags
        // stored under its old name.
        type.Field("customDimension01", &GaCustomDimension::customDimension01);
        type.Field("customDimension02", &GaCustomDimension::customDimension02);
        type.Field("customDimension03", &GaCustomDimension::customDimension03);
    }

    void SetCustomDimension01(std::string_view tag) { Add(customDimension01, tag); }
    void SetCustomDimension02(std::string_view tag) { Add(customDimension02, tag); }
    void SetCustomDimension03(std::string_view tag) { Add(customDimension03, tag); }

    Tags customDimension01;
    Tags customDimension02;
    Tags customDimension03;

private:
    static void Add(Tags& tags, std::string_view tag) {
        // Adding a, b and a again leaves a, b, in the order of first use.
        if (std::ranges::find(tags, tag) == tags.end()) tags.emplace_back(tag);
    }
};

}  // namespace QK
