#include "CommandLine.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

CommandLine parsed(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "lumetta");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), "/home/ann");
}

} // namespace

TEST(CommandLine, APathIsTakenAsItsBytesAndMadeAbsolute)
{
    struct Case
    {
        std::vector<const char *> arguments;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"logo.nol"}, "/home/ann/logo.nol"},
        {{"/media/usb/a.ngg"}, "/media/usb/a.ngg"},
        // The system resolves "..", which through a link is not the parent.
        {{"../bob/./x.nol"}, "/home/ann/../bob/./x.nol"},
        // Not UTF-8: the bytes must arrive unchanged.
        {{"caf\xE9.nol"}, "/home/ann/caf\xE9.nol"},
        {{"--", "-dash.nol"}, "/home/ann/-dash.nol"},
        {{"-"}, "/home/ann/-"},
    };
    for (const Case &c : cases) {
        const CommandLine line = parsed(c.arguments);
        EXPECT_EQ(line.next, CommandLine::Next::Run);
        EXPECT_EQ(line.path, c.path) << (c.path ? *c.path : "no path");
    }
}

TEST(CommandLine, HelpAndVersionPrintAndEndWell)
{
    for (const char *option : {"--help", "-h"}) {
        const CommandLine line = parsed({option});
        EXPECT_EQ(line.next, CommandLine::Next::Exit);
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_FALSE(line.toStandardError);
        EXPECT_EQ(line.text.rfind("Uso: lumetta [FILE | CARTELLA]\n", 0), 0u) << line.text;
    }
    for (const char *option : {"--version", "-v"}) {
        const CommandLine line = parsed({option, "ignored.nol"});
        EXPECT_EQ(line.next, CommandLine::Next::Exit);
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_EQ(line.text, "Lumetta 1.0\n");
    }
}

TEST(CommandLine, AWrongUseSaysWhyOnStandardErrorAndEndsWithTwo)
{
    struct Case
    {
        std::vector<const char *> arguments;
        std::string why;
    };
    const Case cases[] = {
        // Named as typed, not as the parser splits it into letters.
        {{"--stylesheet", "/dev/zero"}, "opzione sconosciuta: --stylesheet"},
        {{"-stylesheet", "x"}, "opzione sconosciuta: -stylesheet"},
        {{"-reverse"}, "opzione sconosciuta: -reverse"},
        {{"-x.nol"}, "opzione sconosciuta: -x.nol"},
        {{"-hx"}, "opzione sconosciuta: -hx"},
        {{"a.nol", "--", "-x"}, "troppi argomenti"},
        {{"-\x1B[2J"}, "opzione sconosciuta: -\\x1B[2J"},
        {{"a.nol", "b.nol"}, "troppi argomenti"},
    };
    for (const Case &c : cases) {
        const CommandLine line = parsed(c.arguments);
        EXPECT_EQ(line.next, CommandLine::Next::Exit);
        EXPECT_EQ(line.exitCode, 2);
        EXPECT_TRUE(line.toStandardError);
        EXPECT_EQ(line.text, "lumetta: " + c.why + "\nUso: lumetta [FILE | CARTELLA]\n");
        EXPECT_FALSE(line.path);
    }
}
