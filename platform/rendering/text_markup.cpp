/*
 * Splits markup into plain text and spans of equal look. `ParseRichText` walks the input from the
 * front: a tag that `OpenTags` accepts changes the current look, and anything else is appended as
 * text with that look. The spans meet without gaps, which `RichText::LookAt` relies on for its
 * binary search.
 */
#include "platform/rendering/text_markup.h"

#include <algorithm>
#include <array>

#include "platform/text/strings.h"

namespace platform {
namespace {

constexpr float kLargestSize = 1000;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"black", "#000000"},
    {"blue", "#0000FF"},
    {"cyan", "#00FFFF"},
    {"green", "#008000"},
    {"grey", "#808080"},
    {"orange", "#FFA500"},
    {"purple", "#800080"},
    {"red", "#FF0000"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"},
});

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (value == name) return Color::Parse(hex);
    }
    if (value.size() != 4) return Color::Parse(value);
    // Doubles each digit of the short form: "#F80" becomes "#FF8800".
    return Color::Parse(std::string{value[0], value[1], value[1], value[2], value[2], value[3], value[3]});
}

template <class T>
std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// Each kind of tag has its own stack, so kinds may close in any order: after "<b><i></b>" the text
// is still italic. A refused tag leaves the stacks unchanged.
class OpenTags {
public:
    /// False when it is no tag, or closes what is not open.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Push(bold_, {true});
        if (tag == "i") return Push(italic_, {true});
        if (tag == "/b") return Pop(bold_);
        if (tag == "/i") return Pop(italic_);
        if (tag == "/size") return Pop(sizes_);
        if (tag == "/color") return Pop(colors_);

        // Without "=", `find` gives `npos`, and adding 1 wraps to 0, so the value is the whole
        // tag; the prefix checks below then refuse it.
        const std::string value = Replace(tag.substr(tag.find('=') + 1), "\"", "");
        if (tag.starts_with("color=")) return Push(colors_, ParseColor(value));
        const std::optional<float> size = ParseFloat(value);
        // An empty optional compares as less than 0, so a size that is no number fails here.
        return tag.starts_with("size=") && size > 0 && size <= kLargestSize && Push(sizes_, size);
    }

    TextLook Look() const { return {!bold_.empty(), !italic_.empty(), Top(sizes_), Top(colors_)}; }

private:
    std::vector<bool> bold_;
    std::vector<bool> italic_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

void Append(RichText& rich, std::string_view text, const TextLook& look) {
    // A new span starts only when the look changes, so "a<b></b>b" stays one span.
    if (rich.spans.empty() || rich.spans.back().look != look) rich.spans.push_back({rich.text.size(), 0, look});
    rich.text += text;
    rich.spans.back().end = rich.text.size();
}

}  // namespace

TextLook RichText::LookAt(std::size_t offset) const {
    // Takes the first span that ends after the offset. With spans 0 to 3 and 3 to 5, offset 3 is
    // in the second, and offset 5 gets the default look.
    const auto span = std::ranges::upper_bound(spans, offset, {}, &Span::end);
    return span == spans.end() ? TextLook{} : span->look;
}

RichText ParseRichText(std::string_view markup) {
    RichText rich;
    OpenTags tags;
    while (!markup.empty()) {
        const std::size_t close = markup[0] == '<' ? markup.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
        } else {
            // Searching from the second byte always takes at least one, so a refused "<" cannot
            // stall the loop. In "<2 <b>", "<2 " becomes text and "<b>" is then read as a tag.
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            Append(rich, text, tags.Look());
            markup.remove_prefix(text.size());
        }
    }
    return rich;
}

}  // namespace platform
