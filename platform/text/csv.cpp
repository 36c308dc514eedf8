#include "platform/text/csv.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace platform {
namespace {

bool Skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text) {
    std::string cell;
    while (Skip(text, '"')) {
        cell += TakeUntil(text, "\"");
        Skip(text, '"');
        if (text.starts_with('"')) cell += '"';
    }
    cell += TakeUntil(text, ",\r\n");
    std::erase(cell, '\r');
    return cell;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    text = WithoutByteOrderMark(text);
    while (!text.empty()) {
        if (Skip(text, '\r') || Skip(text, '\n')) continue;
        CsvRow& row = rows.emplace_back();
        do {
            row.push_back(TakeCell(text));
        } while (Skip(text, ','));
    }
    return rows;
}

}  // namespace platform
