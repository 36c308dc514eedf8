#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphics/text.h"

namespace platform {

enum class InputContent { Any, Integer, Decimal };

std::vector<std::string_view> EnumNames(InputContent);

/// One line that the player can edit. A click gives it the keyboard; Enter, Escape or a press elsewhere ends the edit.
/// A long text slides its label sideways, so put the label under a `RectMask`.
class InputField : public Control, public PointerClickHandler, public KeyboardHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    InputField();

    const std::string& GetText() const { return text_; }
    /// Drops what could not be typed either. A change raises `onValueChanged`.
    void SetText(const std::string& text);

    /// In code points; 0 is no limit. These two apply from the next change on.
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    void SetContent(InputContent content) { content_ = content; }

    bool IsFocused() const;
    /// Takes the keyboard, with the caret at the end.
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextInput(std::string_view text) override;
    void OnKey(input::KeyCode key) override;
    void OnFocusLost() override;

    Event<const std::string&> onValueChanged;
    /// However the edit ends. `onSubmit` follows it when that was by Enter.
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    ControlState CurrentState() const override;

private:
    bool Accepts(const std::u32string& text) const;
    /// Replaces the code points from `begin` up to `end`, and leaves the caret after what it put in.
    void Replace(std::size_t begin, std::size_t end, std::string_view insertion);
    void MoveCaret(std::size_t index);
    void ShowText();
    void SlideLabel(float slide);

    Handle<Text> label_;
    Handle<Node> placeholder_;  // Active while the text is empty.
    Handle<Node> focusNode_;    // Active during an edit.
    int characterLimit_ = 0;
    InputContent content_ = InputContent::Any;
    std::string text_;

    Handle<Node> caretNode_;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
    float slide_ = 0;
};

}  // namespace platform
