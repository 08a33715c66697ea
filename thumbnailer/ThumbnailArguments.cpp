#include "ThumbnailArguments.h"

#include "EscapedName.h"
#include "ThumbnailZoom.h"
#include "Translation.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace lumetta {
namespace {

ThumbnailArguments usageError(std::string problem)
{
    ThumbnailArguments arguments;
    arguments.problem = std::move(problem);
    return arguments;
}

// A whole decimal number from 1 to kMaxThumbnailSize, nothing around it.
bool parseSize(std::string_view text, int &size)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    return error == std::errc() && stop == end && size >= 1 && size <= kMaxThumbnailSize;
}

} // namespace

ThumbnailArguments parseThumbnailArguments(int argc, const char *const argv[])
{
    ThumbnailArguments arguments;
    bool sizeGiven = false;
    bool optionsEnded = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            names.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.outcome = ThumbnailArguments::Outcome::Help;
            return arguments;
        } else if (argument.substr(0, 2) == "-s") {
            std::string_view value = argument.substr(2);
            if (value.empty()) {
                if (i + 1 == argc)
                    return usageError(translated("manca il valore di -s"));
                value = argv[++i];
            }
            if (!parseSize(value, arguments.size))
                return usageError(
                    sentence("dimensione non valida: \"%1$s\" (da 1 a %2$s)",
                             {escapedName(value), std::to_string(kMaxThumbnailSize)}));
            sizeGiven = true;
        } else {
            return usageError(sentence("opzione sconosciuta: %1$s", {escapedName(argument)}));
        }
    }
    if (!sizeGiven)
        return usageError(translated("manca -s DIMENSIONE"));
    if (names.size() != 2)
        return usageError(names.size() < 2 ? translated("mancano i nomi dei file")
                                           : translated("troppi nomi di file"));
    arguments.input = std::move(names[0]);
    arguments.output = std::move(names[1]);
    arguments.outcome = ThumbnailArguments::Outcome::Run;
    return arguments;
}

} // namespace lumetta
