#include "platform/reflection/json_text.h"

#include <fmt/format.h>

#include "platform/reflection/read_context.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

/// Enough of a value's text to recognise it by.
constexpr std::size_t kShownBytes = 40;
/// A parser's message quotes the last thing it read, which may be a whole long text.
constexpr std::size_t kLongestParserMessage = 160;

constexpr std::string_view kCut = "…";

std::string_view KindOf(const Json& json) {
    switch (json.type()) {
        case Json::value_t::object: return "object";
        case Json::value_t::array: return "array";
        case Json::value_t::string: return "text";
        case Json::value_t::boolean: return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "whole number";
        case Json::value_t::number_float: return "number";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: return "discarded value";
        case Json::value_t::null: break;
    }
    return "null";
}

/// Writes a value's text up to about `kShownBytes`. Each level that it enters writes a bracket first, so it never
/// goes deeper than that many levels, and it escapes no more of a text than can show.
class StartWriter {
public:
    std::string Take() && {
        if (text_.size() > kShownBytes) {
            text_.resize(Utf8Prefix(text_, kShownBytes).size());
            isCut_ = true;
        }
        if (isCut_) text_ += kCut;
        return std::move(text_);
    }

    void Write(const Json& json) {
        if (IsFull()) return;
        switch (json.type()) {
            case Json::value_t::object: return WriteContainer(json, '{', '}');
            case Json::value_t::array: return WriteContainer(json, '[', ']');
            case Json::value_t::string: return WriteText(json.get_ref<const std::string&>());
            case Json::value_t::binary:
            case Json::value_t::discarded: return;
            default: text_ += json.dump();
        }
    }

private:
    bool IsFull() {
        if (text_.size() < kShownBytes) return false;
        isCut_ = true;
        return true;
    }

    void WriteContainer(const Json& json, char open, char close) {
        text_ += open;
        for (bool first = true; const auto& item : json.items()) {
            if (IsFull()) return;
            if (!first) text_ += ',';
            first = false;
            if (json.is_object()) {
                WriteText(item.key());
                text_ += ':';
            }
            Write(item.value());
        }
        text_ += close;
    }

    void WriteText(std::string_view text) {
        const std::string_view shown = Utf8Prefix(text, kShownBytes);
        std::string quoted = Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
        if (shown.size() < text.size()) {
            quoted.pop_back();  // The text goes on: no closing quote.
            isCut_ = true;
        }
        text_ += quoted;
    }

    std::string text_;
    bool isCut_ = false;
};

}  // namespace

Json ParseJson(std::string_view text, int deepestLevel, DeeperLevels deeper) {
    // The parser keeps its own stack, so neither the reading nor the freeing of a deep value uses the thread's. What
    // walks the value afterwards is another matter, hence the limit.
    const auto isShallow = [=](int depth, Json::parse_event_t, const Json&) {
        if (depth <= deepestLevel) return true;
        if (deeper == DeeperLevels::AreLeftOut) return false;
        throw JsonError(fmt::format("the JSON nests deeper than {} levels", deepestLevel));
    };
    try {
        return Json::parse(text, isShallow);
    } catch (const Json::exception& error) {
        // Not only a parse error: a number beyond a double's range is reported as out of range.
        throw JsonError(Utf8ShortStart(error.what(), kLongestParserMessage));
    }
}

std::string DescribeJson(const Json& json) {
    StartWriter start;
    start.Write(json);
    std::string shown = std::move(start).Take();
    const std::string_view kind = KindOf(json);
    return shown.empty() || shown == kind ? std::string(kind) : fmt::format("{} {}", kind, shown);
}

}  // namespace platform
