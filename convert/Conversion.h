#pragma once

#include "ConvertArguments.h"

#include <optional>
#include <string>
#include <vector>

namespace lumetta {

// The most an INPUT may hold: more than any picture of the phones' formats
// needs, save the largest containers.
inline constexpr std::size_t kLargestInput = std::size_t{64} << 20;
// The most frames an animation gives: what an NLM holds.
inline constexpr std::size_t kLargestFrameCount = 256;

struct ConversionOutcome
{
    // The line that says why OUTPUT was not written; nothing when it was.
    std::optional<std::string> refusal;
    // Lines about what OUTPUT does not keep.
    std::vector<std::string> notes;
};

// INPUT read and written as OUTPUT in the arguments' format, with their
// options.
ConversionOutcome convertFile(const std::string &input, const std::string &output,
                              const ConvertArguments &arguments);

} // namespace lumetta
