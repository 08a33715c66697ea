#include "UriList.h"

#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

std::string hostName()
{
#ifdef _WIN32
    const char *name = std::getenv("COMPUTERNAME");
    return name ? name : "";
#else
    char name[HOST_NAME_MAX + 1] = {};
    EXPECT_EQ(::gethostname(name, sizeof name - 1), 0);
    return name;
#endif
}

std::string upper(std::string text)
{
    for (char &c : text)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

} // namespace

TEST(UriList, ALocalFileIsItsPathAsTheSystemsBytes)
{
    struct Case
    {
        std::string list;
        std::optional<std::string> path;
    };
    const std::string host = hostName();
    ASSERT_FALSE(host.empty());
    const Case cases[] = {
        {"file:///home/ann/a.nol\r\n", "/home/ann/a.nol"},
        {"file:///home/ann/a.nol", "/home/ann/a.nol"},
        {"FILE://localhost/logos/b.ngg\r\n", "/logos/b.ngg"},
        {"# a comment\r\nfile:///x%20y/caf%C3%A9.nol\r\n", "/x y/caf\xC3\xA9.nol"},
        {"file:///a.nol\r\n# a comment after it\r\n#\r\n", "/a.nol"},
        // Not UTF-8: the bytes come through as they are.
        {"file:///l/caf%E9.nol\r\n", "/l/caf\xE9.nol"},
        {"file:///folder/\r\n", "/folder/"},
        // No authority, or this machine named by its name, in any case.
        {"file:/tmp/a.nol\r\n", "/tmp/a.nol"},
        {"file://" + host + "/tmp/a.nol\r\n", "/tmp/a.nol"},
        {"file://" + upper(host) + "/tmp/a.nol\r\n", "/tmp/a.nol"},
        // The query and the fragment are no part of the name; escaped, their
        // characters are.
        {"file:///tmp/a.nol#cell-12\r\n", "/tmp/a.nol"},
        {"file:///tmp/a.nol?v=2#x\r\n", "/tmp/a.nol"},
        {"file:///tmp/a%23b%3F.nol\r\n", "/tmp/a#b?.nol"},
        // Anything else is not ours to open.
        {"", std::nullopt},
        {"# only a comment\r\n", std::nullopt},
        {"https://example.org/a.nol\r\n", std::nullopt},
        {"file://server/share/a.nol\r\n", std::nullopt},
        {"file://" + host + "x/tmp/a.nol\r\n", std::nullopt},
        {"file:///a.nol\r\nfile:///b.nol\r\n", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a%zz.nol", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {"file://", std::nullopt},
        {"file:", std::nullopt},
        {"file:a.nol", std::nullopt},
        // A name holds no "/": escaped, it would climb out of the folder.
        {"file:///tmp/x/..%2F..%2Fetc%2Fpasswd\r\n", std::nullopt},
        {"file:///tmp/a%2fb.nol\r\n", std::nullopt},
        // A CR ends a line only before its LF.
        {"file:///tmp/a.nol\rfile:///etc/passwd\r\n", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumetta::localPathOfUriList(c.list), c.path) << c.list;
}
