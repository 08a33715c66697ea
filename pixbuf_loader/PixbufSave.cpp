#include "PixbufSave.h"

#include "ColourCell.h"
#include "PictureFormats.h"
#include "PictureWriter.h"
#include "Translation.h"
#include "WriteFailureMessage.h"

#include <optional>
#include <string_view>

namespace lumetta {
namespace {

// UTF-8, as gdk-pixbuf gives option values, to ISO 8859-1.
std::optional<std::string> latin1Of(const char *utf8)
{
    gsize written = 0;
    gchar *converted = g_convert(utf8, -1, "ISO-8859-1", "UTF-8", nullptr, &written, nullptr);
    if (converted == nullptr)
        return std::nullopt;
    std::string text(converted, written);
    g_free(converted);
    return text;
}

bool badOption(GError **error, const std::string &message)
{
    g_set_error_literal(error, GDK_PIXBUF_ERROR, GDK_PIXBUF_ERROR_BAD_OPTION, message.c_str());
    return false;
}

// The options into the picture, or false with the error set.
bool takeOptions(PictureFormat format, char **keys, char **values, Picture &picture, GError **error)
{
    for (std::size_t i = 0; keys != nullptr && keys[i] != nullptr; ++i) {
        const std::string_view key = keys[i];
        const char *value = values[i];
        if (key == "kind" && format == PictureFormat::Nlm) {
            const std::optional<PictureKind> kind = kindOfWords(value);
            if (!kind || kindWords(*kind).optionValue != value)
                return badOption(error, sentence("tipo sconosciuto: \"%1$s\"", {value}));
            picture.kind = *kind;
        } else if (key == "network-code" && format == PictureFormat::Nol) {
            picture.networkCode = value;
        } else if (key == "text" && format == PictureFormat::Npm) {
            const std::optional<std::string> text = latin1Of(value);
            if (!text)
                return badOption(error, translated("il testo ha caratteri fuori da ISO 8859-1"));
            picture.text = *text;
        } else {
            // TRANSLATORS: %1$s is the format's key, such as "nol"; %2$s the
            // option's.
            return badOption(error, sentence("opzione sconosciuta per il formato %1$s: %2$s",
                                             {formatRow(format).key, key}));
        }
    }
    return true;
}

} // namespace

bool pixbufBytes(PictureFormat format, GdkPixbuf *pixbuf, char **keys, char **values,
                 std::string &bytes, GError **error)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    Picture picture{format, writtenKind(format), width, height, 1};
    if (!takeOptions(format, keys, values, picture, error))
        return false;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    picture.cells.reserve(picture.cellsPerFrame());
    for (int y = 0; y < height; ++y) {
        const guchar *row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const guchar *pixel = row + static_cast<std::ptrdiff_t>(x) * channels;
            picture.cells.push_back(
                cellOfColour(pixel[0], pixel[1], pixel[2], alpha ? pixel[3] : 255));
        }
    }
    auto written = writePicture(picture, format);
    if (const WriteFailure *failure = std::get_if<WriteFailure>(&written)) {
        // TRANSLATORS: %1$s is why, a clause such as "the picture has no
        // cells".
        g_set_error_literal(error, GDK_PIXBUF_ERROR, GDK_PIXBUF_ERROR_FAILED,
                            sentence("Impossibile scrivere l'immagine: %1$s.",
                                     {writeFailureReason(*failure, picture, format)})
                                .c_str());
        return false;
    }
    bytes = std::get<std::string>(std::move(written));
    return true;
}

} // namespace lumetta
