#include "Placeholders.h"
#include "Translation.h"

// No gettext where this builds: every text is the Italian source.
namespace lumetta {

const char *translated(const char *italian)
{
    return italian;
}

const char *translatedPlural(const char *singular, const char *plural, unsigned long count)
{
    return count == 1 ? singular : plural;
}

std::string sentence(const char *italian, std::initializer_list<std::string_view> values)
{
    return fillPlaceholders(italian, values);
}

std::string sentencePlural(const char *singular, const char *plural, unsigned long count,
                           std::initializer_list<std::string_view> values)
{
    return fillPlaceholders(translatedPlural(singular, plural, count), values);
}

void bindCatalogue(const std::string &) {}

void bindModuleCatalogue(const void *, const char *) {}

} // namespace lumetta
