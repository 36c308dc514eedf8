/*
 * Both functions ask ICU for the standalone month names of the Gregorian calendar in the given
 * locale, and differ only in the width they pass to LookUp.
 */
#include "platform/time/month_names.h"

#include <span>
#include <stdexcept>

#include <unicode/dtfmtsym.h>

namespace platform {
namespace {

std::string LookUp(int month, std::string_view locale, icu::DateFormatSymbols::DtWidthType width) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(std::string(locale).c_str()), "gregorian", status);
    int count = 0;
    const icu::UnicodeString* const names = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, width);
    // ICU reports failure through status, so it is tested before names is read. Month 1 is element
    // 0; 0, or anything above count, throws.
    if (U_FAILURE(status) || month < 1 || month > count) throw std::out_of_range("No such month");

    std::string name;
    return std::span(names, count)[month - 1].toUTF8String(name);
}

}  // namespace

std::string MonthName(int month, std::string_view locale) {
    return LookUp(month, locale, icu::DateFormatSymbols::WIDE);
}

std::string AbbreviatedMonthName(int month, std::string_view locale) {
    return LookUp(month, locale, icu::DateFormatSymbols::ABBREVIATED);
}

}  // namespace platform
