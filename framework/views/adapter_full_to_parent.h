#pragma once

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace KDX {

/// Keeps its node scaled up, in proportion, so that it covers its parent. It never scales a node down.
class AdapterFullToParent : public Component {
public:
    static void Describe(TypeBuilder<AdapterFullToParent>& type);

protected:
    void OnUpdate() override;
};

}  // namespace KDX
