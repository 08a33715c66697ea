#include "ConvertArguments.h"

#include "EscapedName.h"
#include "PictureFormats.h"
#include "Translation.h"

#include <charconv>
#include <string_view>

namespace lumetta {
namespace {

// GIF and PNG sides, as the phones' largest containers.
constexpr int kLargestSide = 65535;
constexpr unsigned kLargestNetworkNumber = 999;

ConvertArguments usageError(std::string problem)
{
    ConvertArguments arguments;
    arguments.problem = std::move(problem);
    return arguments;
}

// A whole decimal number from low to high, nothing around it.
template <typename Number>
bool parseNumber(std::string_view text, Number low, Number high, Number &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && text[0] != '-' && text[0] != '+' && error == std::errc() &&
           stop == end && value >= low && value <= high;
}

std::optional<PictureKind> kindOfWord(std::string_view word)
{
    if (word == "operator")
        return PictureKind::OperatorLogo;
    if (word == "caller")
        return PictureKind::CallerGroupLogo;
    if (word == "startup")
        return PictureKind::StartUpLogo;
    if (word == "picture")
        return PictureKind::PictureImage;
    return std::nullopt;
}

// Two groups of digits, spaces between: "722 10", as the header's numbers.
std::optional<std::string> networkCodeOf(std::string_view text)
{
    const std::size_t space = text.find(' ');
    const std::size_t next = text.find_first_not_of(' ', space);
    if (space == std::string_view::npos || next == std::string_view::npos)
        return std::nullopt;
    unsigned country = 0;
    unsigned network = 0;
    const auto digits = [](std::string_view group) {
        return group.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(text.substr(0, space)) || !digits(text.substr(next)) ||
        !parseNumber(text.substr(0, space), 0u, kLargestNetworkNumber, country) ||
        !parseNumber(text.substr(next), 0u, kLargestNetworkNumber, network))
        return std::nullopt;
    return std::to_string(country) + " " + std::to_string(network);
}

// UTF-8 to ISO 8859-1; nothing where a character is outside it or the bytes
// are no UTF-8.
std::optional<std::string> latin1Of(std::string_view utf8)
{
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            text += static_cast<char>(byte);
            continue;
        }
        // Only two-byte sequences up to U+00FF: C2 and C3 and a continuation.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        text += static_cast<char>((byte & 0x03) << 6 | (next & 0x3F));
    }
    return text;
}

std::optional<PictureSize> sizeOf(std::string_view text, PictureSize largest)
{
    const std::size_t x = text.find('x');
    PictureSize size{0, 0};
    if (x == std::string_view::npos ||
        !parseNumber(text.substr(0, x), 1, largest.width, size.width) ||
        !parseNumber(text.substr(x + 1), 1, largest.height, size.height))
        return std::nullopt;
    return size;
}

struct Option
{
    std::string_view name;
    bool takesValue;
};

constexpr Option kOptions[] = {
    {"--to", true},           {"-d", true},        {"--directory", true},
    {"--kind", true},         {"--network", true}, {"--text", true},
    {"--text-layout", false}, {"--frame", true},   {"--threshold", true},
    {"--dither", false},      {"--invert", false}, {"--size", true},
    {"--force", false},       {"--help", false},   {"-h", false},
    {"--version", false},     {"-v", false},       {"--info", false},
    {"--json", false},
};

// What the command line gave, before it is checked against the format.
struct Given
{
    std::vector<std::string> names;
    std::optional<std::string> to;
    std::optional<std::string> kind;
    std::optional<std::string> network;
    std::optional<std::string> text;
    std::optional<std::string> frame;
    std::optional<std::string> threshold;
    std::optional<std::string> size;
    // The first option of a conversion, which --info does not take.
    std::optional<std::string> conversionOption;
};

} // namespace

ConvertArguments parseConvertArguments(int argc, const char *const argv[])
{
    ConvertArguments arguments;
    Given given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            given.names.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option *option = nullptr;
        for (const Option &known : kOptions)
            if (known.name == name)
                option = &known;
        if (option == nullptr || (equals != std::string_view::npos && !option->takesValue))
            return usageError(sentence("opzione sconosciuta: %1$s", {escapedName(argument)}));
        std::string value;
        if (option->takesValue) {
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else {
                if (i + 1 == argc)
                    // TRANSLATORS: %1$s is an option, such as "--to".
                    return usageError(sentence("manca il valore di %1$s", {name}));
                value = argv[++i];
            }
        }
        if (name == "--help" || name == "-h") {
            arguments.outcome = ConvertArguments::Outcome::Help;
            return arguments;
        }
        if (name == "--version" || name == "-v") {
            arguments.outcome = ConvertArguments::Outcome::Version;
            return arguments;
        }
        if (name == "--info") {
            arguments.info = true;
            continue;
        }
        if (name == "--json") {
            arguments.json = true;
            continue;
        }
        if (!given.conversionOption)
            given.conversionOption = name;
        if (name == "--to")
            given.to = value;
        else if (name == "-d" || name == "--directory")
            arguments.folder = value;
        else if (name == "--kind")
            given.kind = value;
        else if (name == "--network")
            given.network = value;
        else if (name == "--text")
            given.text = value;
        else if (name == "--text-layout")
            arguments.layout = LogoLayout::Text;
        else if (name == "--frame")
            given.frame = value;
        else if (name == "--threshold")
            given.threshold = value;
        else if (name == "--dither")
            arguments.dither = true;
        else if (name == "--invert")
            arguments.invert = true;
        else if (name == "--size")
            given.size = value;
        else
            arguments.force = true;
    }

    if (arguments.json && !arguments.info)
        return usageError(translated("--json vale solo con --info"));
    if (arguments.info) {
        if (given.conversionOption)
            return usageError(
                // TRANSLATORS: %1$s is an option of a conversion, such as --to.
                sentence("--info non va con %1$s", {*given.conversionOption}));
        if (given.names.empty())
            return usageError(translated("manca il file da descrivere"));
        arguments.inputs = std::move(given.names);
        arguments.outcome = ConvertArguments::Outcome::Run;
        return arguments;
    }

    // The names, then the format they and --to give.
    if (arguments.folder) {
        if (!given.to)
            return usageError(translated("con -d serve --to FORMATO"));
        if (given.names.empty())
            return usageError(translated("manca il file da convertire"));
        arguments.inputs = std::move(given.names);
    } else {
        if (given.names.size() != 2)
            return usageError(given.names.size() < 2
                                  ? translated("mancano i nomi dei file")
                                  : translated("troppi nomi di file (più file vanno convertiti "
                                               "con --to e -d)"));
        arguments.inputs = {given.names[0]};
        arguments.output = given.names[1];
    }
    const std::optional<OutputFormat> format =
        given.to ? outputFormatOfKey(*given.to) : outputFormatOfName(arguments.output);
    if (!format && given.to)
        // TRANSLATORS: the formats' keys stay as they are.
        return usageError(sentence("formato sconosciuto: \"%1$s\" (formati: %2$s)",
                                   {escapedName(*given.to), outputFormatKeys()}));
    if (!format)
        return usageError(
            sentence("il nome \"%1$s\" non dice il formato; va dato con --to (formati: %2$s)",
                     {escapedName(arguments.output), outputFormatKeys()}));
    arguments.format = *format;
    const bool phone = format->type == OutputFormat::Type::Phone;
    const PictureFormat phoneFormat = format->phone;
    const bool logo =
        phone && (phoneFormat == PictureFormat::Nol || phoneFormat == PictureFormat::Ngg);
    const std::string_view formatKey = format->key();

    if (arguments.layout == LogoLayout::Text && !logo)
        return usageError(translated("--text-layout vale solo per nol e ngg"));
    if (given.kind) {
        if (!phone || phoneFormat != PictureFormat::Nlm)
            return usageError(
                sentence("--kind vale solo per nlm: il formato %1$s ha il suo", {formatKey}));
        arguments.kind = kindOfWord(*given.kind);
        if (!arguments.kind)
            // TRANSLATORS: the kinds' words are the option's values: they
            // stay as they are.
            return usageError(sentence("tipo sconosciuto: \"%1$s\" (operator, caller, startup, "
                                       "picture)",
                                       {escapedName(*given.kind)}));
    }
    if (given.network) {
        if (!phone || phoneFormat != PictureFormat::Nol || arguments.layout == LogoLayout::Text)
            return usageError(translated("--network vale solo per i contenitori nol"));
        arguments.networkCode = networkCodeOf(*given.network);
        if (!arguments.networkCode)
            return usageError(
                sentence("codice di rete non valido: \"%1$s\" (\"MCC MNC\", due numeri fino a 999)",
                         {escapedName(*given.network)}));
    }
    if (given.text) {
        const std::size_t largest = phone ? formatRow(phoneFormat).largestTextLength : 0;
        if (largest == 0)
            return usageError(translated("--text vale solo per npm"));
        arguments.text = latin1Of(*given.text);
        if (!arguments.text)
            return usageError(sentence("il testo \"%1$s\" ha caratteri fuori da ISO 8859-1",
                                       {escapedName(*given.text)}));
        if (arguments.text->size() > largest)
            return usageError(sentencePlural(
                "il testo ha %1$s carattere; il formato %2$s ne tiene al più %3$s",
                "il testo ha %1$s caratteri; il formato %2$s ne tiene al più %3$s",
                arguments.text->size(),
                {std::to_string(arguments.text->size()), formatKey, std::to_string(largest)}));
    }
    if (given.frame) {
        std::size_t frame = 0;
        if (!parseNumber(*given.frame, std::size_t{1}, std::size_t{kLargestSide}, frame))
            return usageError(sentence("immagine non valida: \"%1$s\" (da 1 in su)",
                                       {escapedName(*given.frame)}));
        arguments.frame = frame - 1;
    }
    if (given.threshold && !parseNumber(*given.threshold, 0, 255, arguments.threshold))
        return usageError(
            sentence("soglia non valida: \"%1$s\" (da 0 a 255)", {escapedName(*given.threshold)}));
    if (given.size) {
        const PictureSize largest = phone ? largestPicture(phoneFormat, {arguments.layout})
                                          : PictureSize{kLargestSide, kLargestSide};
        arguments.size = sizeOf(*given.size, largest);
        if (!arguments.size)
            return usageError(
                // TRANSLATORS: "LxA" is the option's value as the help names
                // it: width "x" height.
                sentence("dimensione non valida: \"%1$s\" (LxA, da 1x1 a %2$sx%3$s per %4$s)",
                         {escapedName(*given.size), std::to_string(largest.width),
                          std::to_string(largest.height), formatKey}));
    }
    arguments.outcome = ConvertArguments::Outcome::Run;
    return arguments;
}

} // namespace lumetta
