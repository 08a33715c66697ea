#pragma once

#include <string>

namespace lumetta {

// One fact of a picture as a person reads it: "rete", "222 01, TIM".
struct FactLine
{
    std::string label;
    std::string value;

    bool operator==(const FactLine &) const = default;
};

} // namespace lumetta
