#include "Placeholders.h"
#include "Translation.h"

#include <libintl.h>
#include <mutex>

namespace lumetta {
namespace {

constexpr const char *kDomain = "lumetta";

} // namespace

const char *translated(const char *italian)
{
    return dgettext(kDomain, italian);
}

const char *translatedPlural(const char *singular, const char *plural, unsigned long count)
{
    return dngettext(kDomain, singular, plural, count);
}

std::string sentence(const char *italian, std::initializer_list<std::string_view> values)
{
    return fillPlaceholders(translated(italian), values);
}

std::string sentencePlural(const char *singular, const char *plural, unsigned long count,
                           std::initializer_list<std::string_view> values)
{
    return fillPlaceholders(translatedPlural(singular, plural, count), values);
}

void bindCatalogue(const std::string &localeDir)
{
    static std::once_flag once;
    std::call_once(once, [&localeDir] {
        // Without a folder the system's own is searched, where a
        // distribution's package puts the catalogue.
        if (!localeDir.empty())
            bindtextdomain(kDomain, localeDir.c_str());
        bind_textdomain_codeset(kDomain, "UTF-8");
    });
}

} // namespace lumetta
