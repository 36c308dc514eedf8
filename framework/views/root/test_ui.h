#pragma once

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace KDX {

/// Shows its node only while the settings ask for the test panel. The node must be active at first.
class TestUI : public Component {
public:
    static void Describe(TypeBuilder<TestUI>& type);

protected:
    void OnCreate() override;
};

}  // namespace KDX
