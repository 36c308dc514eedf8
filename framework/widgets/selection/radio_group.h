#pragma once

#include <vector>

#include "framework/views/hooked_view.h"
#include "framework/widgets/selection/radio.h"

namespace KDX {

/// Keeps exactly one of the radios below it on. Radios may come and go.
class RadioGroup : public HookedView<>, public ISetUIValue {
public:
    static void Describe(TypeBuilder<RadioGroup>& type);

    /// The active radios in tree order, without those on a list's template.
    std::vector<Radio*> RadioGroups() const;

    /// Takes an index, and ignores none. It takes effect, and is reported, in a later frame.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return Seleceted; }

    /// The next update pulls it into range and switches that radio on. -1 without radios.
    int Seleceted = 0;

    Event<int> OnSelectedChangedEvent;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Watch(const std::vector<Radio*>& radios);
    void OnSelectedItem(Radio& selected);
    Routine SelectLater(int index);

    std::vector<Handle<Radio>> watched_;
};

}  // namespace KDX
