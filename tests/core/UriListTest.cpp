#include "UriList.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

TEST(UriList, ALocalFileIsItsPathAsTheSystemsBytes)
{
    struct Case
    {
        std::string list;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"file:///home/ann/a.nol\r\n", "/home/ann/a.nol"},
        {"file:///home/ann/a.nol", "/home/ann/a.nol"},
        {"FILE://localhost/logos/b.ngg\r\n", "/logos/b.ngg"},
        {"# a comment\r\nfile:///x%20y/caf%C3%A9.nol\r\n", "/x y/caf\xC3\xA9.nol"},
        // Not UTF-8: the bytes come through as they are.
        {"file:///l/caf%E9.nol\r\n", "/l/caf\xE9.nol"},
        {"file:///folder/\r\n", "/folder/"},
        // Anything else is not ours to open.
        {"", std::nullopt},
        {"https://example.org/a.nol\r\n", std::nullopt},
        {"file://server/share/a.nol\r\n", std::nullopt},
        {"file:///a.nol\r\nfile:///b.nol\r\n", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a%zz.nol", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"file://", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumetta::localPathOfUriList(c.list), c.path) << c.list;
}
