#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumetta {

// The texts are written in Italian, the program's own language; a catalogue
// of the "lumetta" domain gives another. Every call names the domain: the
// plug-ins and loaders run inside programs whose default domain is theirs.
const char *translated(const char *italian);
const char *translatedPlural(const char *singular, const char *plural, unsigned long count);

// A whole sentence, its values put in through numbered placeholders
// ("%1$s", "%2$s"...), so that a translation may order them as its language
// needs.
std::string sentence(const char *italian, std::initializer_list<std::string_view> values);
std::string sentencePlural(const char *singular, const char *plural, unsigned long count,
                           std::initializer_list<std::string_view> values);

// Binds the domain to the catalogues of LOCALEDIR/LANG/LC_MESSAGES, in
// UTF-8 whatever the locale's own character set: the texts go into Qt
// strings, GErrors and the Italian source's own bytes. The first call wins.
void bindCatalogue(const std::string &localeDir);

// The module holding `address`, its catalogues' folder given relative to
// the module's own as installed. It finds itself by the dynamic loader's
// record of it: no file is opened or resolved.
void bindModuleCatalogue(const void *address, const char *localeFromModule);

} // namespace lumetta
