#include "Thumbnailer.h"

#include "EscapedName.h"
#include "FailureMessage.h"
#include "FileBeside.h"
#include "LogoFile.h"
#include "LogoLine.h"
#include "OutputFailure.h"
#include "PngThumbnail.h"
#include "ThumbnailArguments.h"
#include "ThumbnailZoom.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace lumetta {
namespace {

constexpr const char *kUsage = "Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n";

constexpr const char *kHelp =
    "Scrive il logo del file LOGO (.nol o .ngg, testo o contenitore binario) come\n"
    "immagine PNG nel file PNG, di 72 z per 14 z pixel, dove z è il più grande\n"
    "fattore intero per cui 72 z non supera DIMENSIONE (almeno 1). DIMENSIONE va\n"
    "da 1 a 16384. \"1\" è nero, \"0\" verde, le celle senza valore trasparenti;\n"
    "un file in cui nessuna cella ha valore non è un logo ed è rifiutato.\n"
    "Stati di uscita: 0 scritto, 1 logo rifiutato o PNG non scritto, 2 uso errato.\n";

void printLine(std::FILE *stream, const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
}

// The errno of the step that failed (0 for the encoder's own), or nothing
// once the PNG is in place.
std::optional<int> writeBeside(FileBeside &png, std::string_view line, int zoom)
{
    if (!png.open())
        return png.error();
    int error = 0;
    if (!writePngThumbnail(png.stream(), line, zoom, error))
        return error;
    if (!png.commit())
        return png.error();
    return std::nullopt;
}

// What is at OUTPUT is replaced only when it is a regular file, and not the
// logo itself: a device or a FIFO there is not the user's picture.
std::optional<std::string> outputRefusal(const ThumbnailArguments &arguments)
{
    struct stat output = {};
    // Nothing there, or nothing that can be known: the write tells.
    if (::stat(arguments.output.c_str(), &output) != 0)
        return std::nullopt;
    if (!S_ISREG(output.st_mode))
        return failureReason(Failure{S_ISDIR(output.st_mode) ? FailureKind::IsAFolder
                                                             : FailureKind::NotARegularFile});
    struct stat input = {};
    if (::stat(arguments.input.c_str(), &input) == 0 && input.st_dev == output.st_dev &&
        input.st_ino == output.st_ino)
        return "è il file del logo stesso";
    return std::nullopt;
}

} // namespace

int runThumbnailer(int argc, const char *const argv[])
{
    const ThumbnailArguments arguments = parseThumbnailArguments(argc, argv);
    switch (arguments.outcome) {
    case ThumbnailArguments::Outcome::Help:
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return std::fflush(stdout) == 0 ? kThumbnailWritten : kThumbnailFailed;
    case ThumbnailArguments::Outcome::UsageError:
        printLine(stderr, "lumetta-thumbnailer: " + arguments.problem);
        std::fputs(kUsage, stderr);
        return kThumbnailUsage;
    case ThumbnailArguments::Outcome::Run:
        break;
    }

    const NameDecoder shown = [](std::string_view name) { return escapedName(name); };
    Result<std::string> line = readLogoLine(arguments.input);
    // A file manager shows the type's icon for a file with no thumbnail, and
    // nothing at all for a picture with nothing in it.
    if (line.ok() && !anyCellHasValue(line.value()))
        line = Failure{FailureKind::NoCellValue, Subject::File, 0, arguments.input};
    if (!line.ok()) {
        printLine(stderr, failureMessage(Action::ReadLogo, line.failure(), shown));
        return kThumbnailFailed;
    }
    if (const std::optional<std::string> refused = outputRefusal(arguments)) {
        printLine(stderr, outputFailureMessage(arguments.output, *refused));
        return kThumbnailFailed;
    }

    FileBeside png(arguments.output);
    const std::optional<int> error = writeBeside(png, line.value(), thumbnailZoom(arguments.size));
    if (!error)
        return kThumbnailWritten;
    printLine(stderr,
              outputFailureMessage(arguments.output, outputErrorReason(png.folder(), *error)));
    return kThumbnailFailed;
}

} // namespace lumetta
