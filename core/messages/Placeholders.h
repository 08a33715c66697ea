#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumetta {

// "%N$s" and "%N$d" become the Nth value and "%%" a percent sign; anything
// else, a number beyond the values among it, is kept as written, so that a
// faulty translation shows its fault instead of reading past the values.
std::string fillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values);

} // namespace lumetta
