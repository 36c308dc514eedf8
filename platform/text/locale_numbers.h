#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Numbers as a locale writes them: its digits, its decimal and group separators, where it groups and where its
// percent sign goes ("90,8 %", "%90,8"). `locale` is a BCP 47 tag such as "de", "pt-BR" or "ar-u-nu-latn"; one
// that does not parse writes as the root locale does. Halves round away from zero, as in `Format`. The result may
// hold no-break spaces and direction marks, which a text shaper keeps invisible.

/// Grouped the way the locale groups whole numbers: "1,459,320", "1.459.320", "1 459 320".
std::string LocaleInteger(std::int64_t number, std::string_view locale);
/// `fraction` as a percentage with exactly `decimals` decimals: 0.908 with 1 is "90.8%" in English.
std::string LocalePercent(double fraction, int decimals, std::string_view locale);

}  // namespace platform
