#pragma once

#include "game/prelude.h"
#include "platform/scene/component.h"

namespace game {

/// Lists the developer's game records. The node's first child is the pattern for the rows.
class GMPlayGameRecords : public Component {
public:
    static void Describe(TypeBuilder<GMPlayGameRecords>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Fill() const;

    bool isDirt_ = true;
};

}  // namespace game
