#pragma once

#include "Translation.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

// The language a test run's environment asks for: LANG, and `variable`
// naming "en" or "it". Fails the test when the locale did not load or the
// catalogue (of localeDir) gives another language than asked, either of which
// would test the Italian texts twice; `english` says which it is.
inline void checkRunLanguage(const std::string &localeDir, const char *variable,
                             const char *italian, bool *english)
{
    lumetta::bindCatalogue(localeDir);
    const char *asked = std::getenv("LANG");
    const char *language = std::getenv(variable);
    ASSERT_NE(asked, nullptr);
    ASSERT_NE(language, nullptr) << variable << " is not set";
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), asked) << "the locale did not load";
    *english = std::strcmp(language, "en") == 0;
    ASSERT_EQ(std::strcmp(lumetta::translated(italian), italian) != 0, *english)
        << "the texts are not in the language asked for (" << language << ")";
}
