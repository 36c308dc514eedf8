/*
 * Writes whole numbers and percentages through ICU's number formatter. Both public functions build
 * a formatter from the locale tag, format with it and hand the result to `Written`, which turns it
 * into UTF-8. One ICU status runs through these steps, so a failure on the way surfaces as a
 * `FormatError` at the end.
 */
#include "platform/text/locale_numbers.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include "platform/text/format.h"

namespace platform {
namespace {

namespace number = icu::number;

icu::Locale LocaleOf(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

number::LocalizedNumberFormatter FormatterOf(std::string_view locale) {
    return number::NumberFormatter::withLocale(LocaleOf(locale)).roundingMode(UNUM_ROUND_HALFUP);
}

// `status` comes in as formatting left it. ICU calls do nothing once it holds a failure, so the
// one check covers both the formatting and `toString`.
std::string Written(const number::FormattedNumber& formatted, UErrorCode status) {
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) throw FormatError(fmt::format("A number could not be written: {}", u_errorName(status)));
    std::string written;
    return text.toUTF8String(written);
}

}  // namespace

std::string LocaleInteger(std::int64_t number, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const number::FormattedNumber formatted = FormatterOf(locale).formatInt(number, status);
    return Written(formatted, status);
}

std::string LocalePercent(double fraction, int decimals, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The percent unit adds only the sign, so the scale has to multiply by 100. That happens
    // before rounding: 0.125 with no decimals becomes 12.5 and then 13%.
    const number::FormattedNumber formatted = FormatterOf(locale)
                                                  .unit(icu::MeasureUnit::getPercent())
                                                  .scale(number::Scale::powerOfTen(2))
                                                  .precision(number::Precision::fixedFraction(decimals))
                                                  .formatDouble(fraction, status);
    return Written(formatted, status);
}

}  // namespace platform
