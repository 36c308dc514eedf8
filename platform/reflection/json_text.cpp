#include "platform/reflection/json_text.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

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

/// An object's members in the making. Unlike the object's own, their keys may move, so that the list grows by
/// moving what it holds and not by copying it.
using Members = std::vector<std::pair<std::string, Json>>;

/// From this many members on, an object's keys are found through an index rather than by a search along them.
constexpr std::size_t kIndexedMembers = 16;

/// Builds the value that the parser reads, in time in step with the text: it counts the depth as it goes and finds
/// each key among those that its object has so far through an index. As the library's own reader, it keeps the
/// members in the order of the text, and a key that comes again takes the later value at the earlier place.
class ValueBuilder {
public:
    ValueBuilder(int deepestLevel, DeeperLevels deeper) : deepestLevel_(deepestLevel), deeper_(deeper) {}

    const std::string& Problem() const { return problem_; }
    Json Take() && { return std::move(root_); }

    // What the parser calls, by the names that it calls.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(Json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        if (!Takes()) return problem_.empty();
        slot_ = &MemberOf(open_.back(), std::move(key));
        return true;
    }

    /// Not only a parse error: a number beyond a double's range is reported as out of range.
    template <class Failure>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Failure& failure) {
        problem_ = Utf8ShortStart(failure.what(), kLongestParserMessage);
        return false;
    }

private:
    struct Container {
        Json* value;
        /// An object's members as they come, and the index of their keys once there are enough of them.
        Members* members;
        /// Ordered, not hashed: the keys come from outside, and a hash of fixed seed can be made to collide.
        std::map<std::string, std::size_t, std::less<>> keys;
    };

    /// The level of the next value: the top one is at 0.
    int Level() const { return static_cast<int>(open_.size()); }

    /// Whether the next value is kept: it lies in no container that is left out, and at the deepest level or above
    /// it. When it lies deeper, and deeper levels are an error, sets the problem.
    bool Takes() {
        if (leftOut_ > 0) return false;
        if (Level() <= deepestLevel_) return true;
        if (deeper_ == DeeperLevels::AreAnError) {
            problem_ = fmt::format("the JSON nests deeper than {} levels", deepestLevel_);
        }
        return false;
    }

    bool Add(Json value) {
        if (Takes()) Place(std::move(value));
        return problem_.empty();
    }

    bool Open(Json::value_t kind) {
        if (!Takes()) {
            ++leftOut_;
            return problem_.empty();
        }
        Members* members = nullptr;
        if (kind == Json::value_t::object) {
            // One object at a time is open at each level, so each level keeps its list for the next. Growing the
            // deque at its end leaves the lists of the levels above in place.
            if (memberLists_.size() <= open_.size()) memberLists_.resize(open_.size() + 1);
            members = &memberLists_[open_.size()];
        }
        open_.push_back({&Place(Json(kind)), members, {}});
        return true;
    }

    bool Close() {
        if (leftOut_ > 0) {
            --leftOut_;
            return true;
        }
        Container& closed = open_.back();
        if (closed.members != nullptr) {
            auto& object = closed.value->get_ref<Json::object_t&>();
            object.reserve(closed.members->size());
            for (auto& [key, value] : *closed.members) object.emplace_back(std::move(key), std::move(value));
            closed.members->clear();
        }
        open_.pop_back();
        return true;
    }

    /// Where the value of `key` goes in the object: a new member, or the one of that key already there.
    static Json& MemberOf(Container& object, std::string&& key) {
        Members& members = *object.members;
        if (members.size() < kIndexedMembers) {
            const auto found = std::ranges::find(members, key, &Members::value_type::first);
            if (found != members.end()) return found->second;
        } else {
            if (object.keys.empty()) IndexKeys(object);
            const auto [found, isNew] = object.keys.try_emplace(key, members.size());
            if (!isNew) return members[found->second].second;
        }
        return members.emplace_back(std::move(key), nullptr).second;
    }

    static void IndexKeys(Container& object) {
        const Members& members = *object.members;
        for (std::size_t index = 0; index < members.size(); ++index) object.keys.emplace(members[index].first, index);
    }

    /// Puts the value in its place, which stays put while the value is open: an array or an object grows only once
    /// the member before has closed.
    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Container& parent = open_.back();
        if (parent.members == nullptr) return parent.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
        return *std::exchange(slot_, nullptr) = std::move(value);
    }

    const int deepestLevel_;
    const DeeperLevels deeper_;
    Json root_;
    std::vector<Container> open_;
    std::deque<Members> memberLists_;
    /// Where the value of the key just read goes.
    Json* slot_ = nullptr;
    /// How many containers below the deepest level are open, whose contents are left out.
    int leftOut_ = 0;
    std::string problem_;
};

}  // namespace

Json ParseJson(std::string_view text, int deepestLevel, DeeperLevels deeper) {
    // The parser keeps its own stack, so neither the reading nor the freeing of a deep value uses the thread's. What
    // walks the value afterwards is another matter, hence the limit.
    ValueBuilder builder(deepestLevel, deeper);
    // The parser reports its failures to the builder, and throws none.
    if (!Json::sax_parse(text, &builder)) throw JsonError(builder.Problem());
    return std::move(builder).Take();
}

std::string DescribeJson(const Json& json) {
    StartWriter start;
    start.Write(json);
    std::string shown = std::move(start).Take();
    const std::string_view kind = KindOf(json);
    return shown.empty() || shown == kind ? std::string(kind) : fmt::format("{} {}", kind, shown);
}

}  // namespace platform
