#include "examples/app/prelude.h"
#include "framework/data/localization/i18.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/text.h"

namespace gallery {

/// Keeps the text on its node in the chosen language. It is for wording that no data changes.
class Caption : public Component {
public:
    static void Describe(TypeBuilder<Caption>& type);

private:
    void OnCreate() override {
        DataBase::GetData<I18>()->OnLocalSettingChangedEvent.Add(*this, &Caption::Show);
        Show();
    }

    void Show() const { GetNode().RequireComponent<Text>().SetText(DataBase::GetData<I18>()->GetStringWithKey(key_)); }

    std::string key_;
};

REFLECT(Caption) {
    type.Base<Component>();
    type.Field("key", &Caption::key_);
}

}  // namespace gallery
