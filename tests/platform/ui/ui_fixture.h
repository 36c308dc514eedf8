#pragma once

#include <gmock/gmock.h>

#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"
#include "platform/ui/stage.h"
#include "tests/support/harness.h"

namespace test {

/// A screen of 540 x 960 with a canvas on which a unit is a pixel.
class UiTest : public testing::Test, public Harness {
protected:
    /// Builds a canvas with these children, given as the entries of a JSON array, and runs a frame.
    platform::Node& Show(const std::string& children) {
        const auto json = platform::Json::parse(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
        platform::Node& root = platform::Template(platform::Assets(), "Root", json).Instantiate();
        Step();
        return root;
    }

    platform::Rect BoundsOf(std::string_view path) const { return Find(path).WorldBounds(); }

    static std::vector<platform::Quad> DrawnQuads() {
        platform::DrawList list;
        platform::CurrentStage().Draw(list);
        std::vector<platform::Quad> quads;
        for (const auto& item : list.Items()) quads.push_back(item.quad);
        return quads;
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return glm::distance(platform::Vec4(arg.Min(), arg.Size()), platform::Vec4(x, y, width, height)) < 0.01F;
}

}  // namespace test
