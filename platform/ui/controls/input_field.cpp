/*
 * Edits one line of text, whose positions are counted in code points while the text itself is kept
 * as UTF-8. Typing, deleting and setting the text all go through `Replace`, which filters the
 * insertion, moves the caret, refreshes the nodes and raises the change last. The event system
 * holds the focus; `Focus` creates the caret's node and `OnFocusLost` destroys it, so the two
 * enclose an edit. The late update then places the caret by the label's layout and slides the
 * label under it.
 */
#include "platform/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/host/services.h"
#include "platform/input/event_system.h"
#include "platform/reflection/reflect.h"
#include "platform/text/utf8.h"
#include "platform/time/frame_clock.h"
#include "platform/ui/graphics/image.h"

namespace platform {
namespace {

// A whole cycle: the caret shows for the first 0.53 seconds and hides for the other 0.53.
constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretWidthInFontSizes = 0.08F;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

/// Whether the text is a number or the beginning of one.
bool IsNumberSoFar(std::u32string_view text, int allowedPoints) {
    // A minus counts only in front, so "-" and "" pass as beginnings while "1-2" fails. With one
    // point allowed, "-.5" passes and "1.2.3" does not.
    if (text.starts_with(U'-')) text.remove_prefix(1);
    return text.find_first_not_of(U"0123456789.") == text.npos && std::ranges::count(text, U'.') <= allowedPoints;
}

}  // namespace

std::vector<std::string_view> EnumNames(InputContent /*unused*/) {
    return {"any", "integer", "decimal"};
}

REFLECT(InputField) {
    type.Base<Control, PointerClickHandler, KeyboardHandler>();
    type.Field("label", &InputField::label_);
    type.Field("placeholder", &InputField::placeholder_);
    type.Field("focusNode", &InputField::focusNode_);
    type.Field("characterLimit", &InputField::characterLimit_);
    type.Field("content", &InputField::content_);
    type.Property("text", &InputField::GetText, &InputField::SetText);
    type.Event("onValueChanged", &InputField::onValueChanged);
    type.Event("onEndEdit", &InputField::onEndEdit);
    type.Event("onSubmit", &InputField::onSubmit);
}

InputField::InputField() {
    SetPressScale(1);
    SetPressTint(kWhite);
}

void InputField::SetText(const std::string& text) {
    Replace(0, CountCodePoints(text_), text);
}

bool InputField::IsFocused() const {
    return Input().Focus() == this;
}

void InputField::Focus() {
    // A second call during an edit has to stop here, or it would create another caret node and
    // lose track of the first.
    if (!CanInteract() || IsFocused()) return;

    Input().SetFocus(this);
    MoveCaret(CountCodePoints(text_));
    if (label_) {
        // As a child of the label the caret slides along with it. It is anchored to the label's
        // lower left corner, the same origin from which `OnPointerClick` measures its point.
        caretNode_ = &Node::Create("Caret", &label_->GetNode());
        caretNode_->SetAnchors({0, 0}, {0, 0});
        caretNode_->SetPivot({0, 0.5F});
        auto& image = caretNode_->AddComponent<Image>();
        image.SetColor(label_->GetColor());
        image.SetRaycastTarget(false);
    }
    ShowText();
    RefreshState();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    // `Focus` does nothing when the field cannot interact, hence the second look. When it succeeds
    // it puts the caret at the end, and the click then moves it to the nearest place.
    if (!IsFocused() || !label_) return;

    const Node& label = label_->GetNode();
    const Vec2 point = Vec2(label.WorldToLocal({event.position, 0})) - label.LocalRect().Min();
    MoveCaret(label_->GetLayout().NearestCaret(point));
}

void InputField::OnTextInput(std::string_view text) {
    Replace(caret_, caret_, text);
}

void InputField::OnKey(input::KeyCode key) {
    using enum input::KeyCode;
    // The index is unsigned, so it must not go below 0. Backspace at the start and Delete at the
    // end both replace an empty range, which changes nothing and raises nothing.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
        case Backspace: Replace(before, caret_, {}); break;
        case Delete: Replace(caret_, caret_ + 1, {}); break;
        case Left: MoveCaret(before); break;
        case Right: MoveCaret(caret_ + 1); break;
        case Home: MoveCaret(0); break;
        case End: MoveCaret(CountCodePoints(text_)); break;
        case Escape:
        case Tab: Input().SetFocus(nullptr); break;
        case Enter:
            Input().SetFocus(nullptr);
            // The focus goes first, so that the edit has ended before the submission. Listeners
            // get a copy, which stays the same even if one of them sets the text.
            onSubmit.Raise(std::string(text_));
            break;
        default: break;
    }
}

void InputField::OnFocusLost() {
    if (caretNode_) caretNode_->Destroy();
    caretNode_ = nullptr;
    // Puts the label back where it stood before the edit, so a long text shows its beginning
    // again. The event comes last, when the field has left its editing state.
    SlideLabel(0);
    ShowText();
    RefreshState();
    onEndEdit.Raise(std::string(text_));
}

void InputField::OnEnable() {
    Control::OnEnable();
    // Caret positions count the code points of the text and the label slides sideways only, which
    // calls for plain text on a single line.
    if (label_) {
        TextStyle style = label_->Style();
        style.richText = false;
        style.wrap = false;
        label_->SetStyle(style);
    }
    ShowText();
}

void InputField::OnLateUpdate() {
    // A field that becomes unable to interact during an edit gives up the keyboard. This precedes
    // the test of the caret node, which losing the focus clears.
    if (IsFocused() && !CanInteract()) Input().SetFocus(nullptr);
    if (!caretNode_ || !label_) return;

    const TextLayout& layout = label_->GetLayout();
    // The layout may have fewer caret places than the text has code points; the last one then
    // serves.
    const Rect caret = layout.carets.at(std::min(caret_, layout.carets.size() - 1));
    const float width = layout.fontSize * kCaretWidthInFontSizes;
    caretNode_->SetSizeDelta({width, caret.height});
    caretNode_->SetAnchoredPosition(caret.Center());
    // Time counts from the last move, so the caret is visible right after each key that moves it.
    caretNode_->SetActive(std::fmod(Time().UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);

    // As little as keeps the caret in view.
    const float room = label_->GetNode().Size().x;
    // A text that fits does not slide. Otherwise the slide is raised until the caret is not left
    // of the view, then lowered until it is not right of it. With room 200, width 2 and the caret
    // at 300, a slide of 0 becomes -102; if the caret then goes to 50, it becomes -50.
    SlideLabel(layout.bounds.width <= room ? 0 : std::min(std::max(slide_, -caret.x), room - width - caret.x));
}

void InputField::OnDisable() {
    if (IsFocused()) Input().SetFocus(nullptr);
    Control::OnDisable();
}

ControlState InputField::CurrentState() const {
    // An edit outranks the states that the base class would choose, as long as the field is
    // interactable.
    return IsFocused() && IsInteractable() ? ControlState::Selected : Control::CurrentState();
}

bool InputField::Accepts(const std::u32string& text) const {
    // The limit applies to the whole text after an insertion, counted in code points and not in
    // bytes.
    if (characterLimit_ > 0 && std::ssize(text) > characterLimit_) return false;
    return content_ == InputContent::Any || IsNumberSoFar(text, content_ == InputContent::Decimal ? 1 : 0);
}

// Tries each character in its place and takes it out again if the text as a whole would not do, so
// one bad character does not spoil a paste. In an integer field, "3a4" put after the 1 of "12"
// gives "1342" with the caret at 3. The old range goes first and so makes room under the limit.
void InputField::Replace(std::size_t begin, std::size_t end, std::string_view insertion) {
    std::u32string text = DecodeUtf8(text_).erase(begin, end - begin);
    std::size_t caret = begin;
    for (const char32_t character : DecodeUtf8(insertion)) {
        text.insert(caret, 1, character);
        if (!IsControlCharacter(character) && Accepts(text)) {
            ++caret;
        } else {
            text.erase(caret, 1);
        }
    }

    const std::string result = EncodeUtf8(text);
    // The text must be stored before the caret moves, since `MoveCaret` limits the index by it.
    // The event is raised last with the local string, so a listener may set the text again.
    const bool changed = std::exchange(text_, result) != result;
    MoveCaret(caret);
    ShowText();
    if (changed) onValueChanged.Raise(result);
}

void InputField::MoveCaret(std::size_t index) {
    caret_ = std::min(index, CountCodePoints(text_));
    caretMovedAt_ = Time().UnscaledNow();
}

void InputField::ShowText() {
    if (label_) label_->SetText(text_);
    if (placeholder_) placeholder_->SetActive(text_.empty());
    if (focusNode_) focusNode_->SetActive(IsFocused());
}

void InputField::SlideLabel(float slide) {
    if (!label_) return;
    Node& label = label_->GetNode();
    // Moves by the difference from the former slide, which preserves the label's own position:
    // going from -30 to -50 shifts it by -20.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(slide - std::exchange(slide_, slide), 0));
}

}  // namespace platform
