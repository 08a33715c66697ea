#include "CommandLine.h"

#include "DirectoryPath.h"
#include "EscapedName.h"
#include "Translation.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using lumetta::translated;

const char *usage()
{
    return translated("Uso: lumetta [FILE | CARTELLA]\n");
}

std::string helpText()
{
    return std::string(usage()) +
           translated("Mostra i loghi di operatore e di gruppo dei telefoni Nokia (.nol, .ngg).\n"
                      "Con un file di logo apre la sua cartella e lo disegna; con una cartella\n"
                      "apre quella. Per nome apre anche i loghi di operatore e di gruppo di\n"
                      "Logo Manager (.nlm) e le bitmap OTA (.otb).\n") +
           "\n" +
           translated("  -h, --help     mostra questo aiuto\n"
                      "  -v, --version  mostra la versione\n");
}

CommandLine usageError(const std::string &problem)
{
    CommandLine line;
    line.next = CommandLine::Next::Exit;
    line.exitCode = 2;
    line.toStandardError = true;
    line.text = "lumetta: " + problem + "\n" + usage();
    return line;
}

// The arguments the parser takes for names, in their order, as the system's
// bytes: the parser's own text loses names that are not in the locale's
// encoding. Without options that take values, every argument that is not an
// option is one, and all after "--".
std::vector<std::string> nameArguments(int argc, const char *const *argv)
{
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (optionsEnded || arg.size() < 2 || arg[0] != '-')
            names.emplace_back(arg);
    }
    return names;
}

// The first option that is none of ours, as it was typed: the parser names
// only its letter ("x" for "-x.nol", "s" for "-stylesheet").
std::optional<std::string> unknownOption(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--")
            break;
        if (arg.size() >= 2 && arg[0] == '-' && arg != "-h" && arg != "--help" && arg != "-v" &&
            arg != "--version")
            return std::string(arg);
    }
    return std::nullopt;
}

} // namespace

CommandLine CommandLine::parse(int argc, const char *const *argv, const std::string &currentFolder)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("path"), {});
    if (!parser.parse(arguments)) {
        const std::optional<std::string> unknown = unknownOption(argc, argv);
        return usageError(unknown ? lumetta::sentence("opzione sconosciuta: %1$s",
                                                      {lumetta::escapedName(*unknown)})
                                  : parser.errorText().toStdString());
    }

    CommandLine line;
    if (parser.isSet(help) || parser.isSet(version)) {
        line.next = Next::Exit;
        line.text = parser.isSet(help) ? helpText() : "Lumetta " LUMETTA_VERSION "\n";
        return line;
    }
    const std::vector<std::string> names = nameArguments(argc, argv);
    if (names.size() > 1)
        return usageError(translated("troppi argomenti"));
    if (names.size() == 1)
        line.path = lumetta::absolutePath(names.front(), currentFolder);
    return line;
}
