#include "CountryFile.h"

#include "DataFile.h"

#include <libintl.h>
#include <nlohmann/json.hpp>

namespace lumetta {
namespace {

constexpr const char *kDomain = "iso_3166-1";

std::string lowerCase(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::optional<CountryTable> readCountryFile(const std::string &path)
{
    const std::optional<std::string> text = readDataFile(path);
    if (!text)
        return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto countries = document.find("3166-1");
    if (countries == document.end() || !countries->is_array())
        return std::nullopt;
    // The names are in the file's UTF-8 whatever the locale's character set.
    bind_textdomain_codeset(kDomain, "UTF-8");
    CountryTable table;
    for (const nlohmann::json &country : *countries) {
        if (!country.is_object())
            continue;
        const auto code = country.find("alpha_2");
        auto name = country.find("common_name");
        if (name == country.end() || !name->is_string())
            name = country.find("name");
        if (code == country.end() || !code->is_string() || name == country.end() ||
            !name->is_string())
            continue;
        const std::string english = name->get<std::string>();
        table.add(lowerCase(code->get<std::string>()), dgettext(kDomain, english.c_str()));
    }
    return table;
}

} // namespace lumetta
