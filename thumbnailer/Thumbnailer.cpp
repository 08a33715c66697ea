#include "Thumbnailer.h"

#include "EscapedName.h"
#include "FailureMessage.h"
#include "FileBeside.h"
#include "LogoLine.h"
#include "OutputFailure.h"
#include "PictureFile.h"
#include "PngThumbnail.h"
#include "ThumbnailArguments.h"
#include "ThumbnailZoom.h"
#include "Translation.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace lumetta {
namespace {

const char *usage()
{
    return translated("Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n");
}

const char *help()
{
    return translated(
        "Scrive l'immagine del file LOGO come PNG nel file PNG. LOGO è un logo (.nol o\n"
        ".ngg, testo o contenitore binario), un file di Logo Manager (.nlm, di cui è\n"
        "scritta la prima immagine), un logo di accensione (.nsl), un messaggio con\n"
        "immagine (.npm) o una bitmap OTA (.otb). Ogni cella è un quadrato di z per z\n"
        "pixel, dove z è il più grande fattore intero per cui il lato più lungo\n"
        "dell'immagine per z non supera DIMENSIONE (almeno 1). DIMENSIONE va da 1 a\n"
        "16384. Le celle accese (\"1\") sono nere, quelle spente (\"0\") verdi, quelle\n"
        "senza valore trasparenti; un file in cui nessuna cella ha valore non è un\n"
        "logo ed è rifiutato.\n"
        "Stati di uscita: 0 scritto, 1 logo rifiutato o PNG non scritto, 2 uso errato.\n");
}

void printLine(std::FILE *stream, const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
}

// The errno of the step that failed (0 for the encoder's own), or nothing
// once the PNG is in place.
std::optional<int> writeBeside(FileBeside &png, const Picture &picture, int size)
{
    if (!png.open())
        return png.error();
    int error = 0;
    const int zoom = thumbnailZoom(size, std::max(picture.width, picture.height));
    if (!writePngThumbnail(png.stream(), picture.frame(0), picture.width, picture.height, zoom,
                           error))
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
        return translated("è il file del logo stesso");
    return std::nullopt;
}

} // namespace

int runThumbnailer(int argc, const char *const argv[])
{
    const ThumbnailArguments arguments = parseThumbnailArguments(argc, argv);
    switch (arguments.outcome) {
    case ThumbnailArguments::Outcome::Help:
        std::fputs(usage(), stdout);
        std::fputs(help(), stdout);
        return std::fflush(stdout) == 0 ? kThumbnailWritten : kThumbnailFailed;
    case ThumbnailArguments::Outcome::UsageError:
        printLine(stderr, "lumetta-thumbnailer: " + arguments.problem);
        std::fputs(usage(), stderr);
        return kThumbnailUsage;
    case ThumbnailArguments::Outcome::Run:
        break;
    }

    const NameDecoder shown = [](std::string_view name) { return escapedName(name); };
    // Only the frame drawn is read: a logo manager file may hold 256 of them.
    Result<Picture> picture = readFirstFrame(arguments.input);
    // A file manager shows the type's icon for a file with no thumbnail, and
    // nothing at all for a picture with nothing in it.
    if (picture.ok() && !anyCellHasValue(picture.value().frame(0)))
        picture = Failure{FailureKind::NoCellValue, Subject::File, 0, arguments.input};
    if (!picture.ok()) {
        printLine(stderr, failureMessage(Action::ReadLogo, picture.failure(), shown));
        return kThumbnailFailed;
    }
    if (const std::optional<std::string> refused = outputRefusal(arguments)) {
        printLine(stderr, outputFailureMessage(arguments.output, *refused));
        return kThumbnailFailed;
    }

    FileBeside png(arguments.output);
    const std::optional<int> error = writeBeside(png, picture.value(), arguments.size);
    if (!error)
        return kThumbnailWritten;
    printLine(stderr,
              outputFailureMessage(arguments.output, outputErrorReason(png.folder(), *error)));
    return kThumbnailFailed;
}

} // namespace lumetta
