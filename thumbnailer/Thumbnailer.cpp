#include "Thumbnailer.h"

#include "FailureMessage.h"
#include "FileBeside.h"
#include "LogoFile.h"
#include "OutputFailure.h"
#include "PngThumbnail.h"
#include "ThumbnailArguments.h"
#include "ThumbnailZoom.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {
namespace {

constexpr const char *kUsage = "Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n";

constexpr const char *kHelp =
    "Scrive il logo del file LOGO (.nol o .ngg, testo o contenitore binario) come\n"
    "immagine PNG nel file PNG, di 72 z per 14 z pixel, dove z è il più grande\n"
    "fattore intero per cui 72 z non supera DIMENSIONE (almeno 1). DIMENSIONE va\n"
    "da 1 a 16384. \"1\" è nero, \"0\" verde, le celle senza valore trasparenti.\n"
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

    const Result<std::string> line = readLogoLine(arguments.input);
    if (!line.ok()) {
        printLine(stderr, failureMessage(Action::ReadLogo, line.failure(),
                                         [](std::string_view name) { return std::string(name); }));
        return kThumbnailFailed;
    }

    FileBeside png(arguments.output);
    const std::optional<int> error = writeBeside(png, line.value(), thumbnailZoom(arguments.size));
    if (!error)
        return kThumbnailWritten;
    printLine(stderr, outputFailureMessage(arguments.output, png.folder(), *error));
    return kThumbnailFailed;
}

} // namespace lumetta
