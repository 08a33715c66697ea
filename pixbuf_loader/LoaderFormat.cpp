#include "LoaderFormat.h"

namespace lumetta {
namespace {

// gdk-pixbuf's fields are not const, but it never writes through them.
char *text(const char *literal)
{
    return const_cast<char *>(literal);
}

// A prefix cannot hold a NUL: 'z' in the mask asks for a zero byte there.
const GdkPixbufModulePattern kNolSignature[] = {{text("NOLx\001x"), text("   z z"), 100},
                                                {nullptr, nullptr, 0}};
const GdkPixbufModulePattern kNggSignature[] = {{text("NGGx\001x"), text("   z z"), 100},
                                                {nullptr, nullptr, 0}};
const GdkPixbufModulePattern kNlmSignature[] = {{text("NLM "), nullptr, 100},
                                                {nullptr, nullptr, 0}};
const GdkPixbufModulePattern kNpmSignature[] = {{text("NPMx"), text("   z"), 100},
                                                {nullptr, nullptr, 0}};
// FORM begins every IFF file; the picture's chunk right after the size is
// the usual start-up logo. One whose NSLD comes after other chunks is told
// by the MIME database's wider look.
const GdkPixbufModulePattern kNslSignature[] = {{text("FORMxxNSLD"), text("    xx    "), 100},
                                                {nullptr, nullptr, 0}};
const GdkPixbufModulePattern kNoSignature[] = {{nullptr, nullptr, 0}};

constexpr const char *kNolTypes[] = {"image/x-nokia-operator-logo",
                                     "application/x-nokia-operator-logo", nullptr};
constexpr const char *kNggTypes[] = {"image/x-nokia-group-graphic",
                                     "application/x-nokia-group-graphic", nullptr};
constexpr const char *kNlmTypes[] = {"image/x-nokia-logo-manager", nullptr};
constexpr const char *kNslTypes[] = {"image/x-nokia-startup-logo", nullptr};
constexpr const char *kNpmTypes[] = {"image/x-nokia-picture-message", nullptr};
constexpr const char *kOtbTypes[] = {"image/x-nokia-ota-bitmap", nullptr};

constexpr const char *kNolExtensions[] = {"nol", nullptr};
constexpr const char *kNggExtensions[] = {"ngg", nullptr};
constexpr const char *kNlmExtensions[] = {"nlm", nullptr};
constexpr const char *kNslExtensions[] = {"nsl", nullptr};
constexpr const char *kNpmExtensions[] = {"npm", nullptr};
constexpr const char *kOtbExtensions[] = {"otb", nullptr};

const LoaderFormat kFormats[] = {
    {PictureFormat::Nol, "nol", "LumettaNol", "Nokia operator logo", kNolTypes, kNolExtensions,
     kNolSignature},
    {PictureFormat::Ngg, "ngg", "LumettaNgg", "Nokia caller-group logo", kNggTypes, kNggExtensions,
     kNggSignature},
    {PictureFormat::Nlm, "nlm", "LumettaNlm", "Nokia Logo Manager logo", kNlmTypes, kNlmExtensions,
     kNlmSignature},
    {PictureFormat::Nsl, "nsl", "LumettaNsl", "Nokia start-up logo", kNslTypes, kNslExtensions,
     kNslSignature},
    {PictureFormat::Npm, "npm", "LumettaNpm", "Nokia picture message", kNpmTypes, kNpmExtensions,
     kNpmSignature},
    {PictureFormat::Otb, "otb", "LumettaOtb", "Nokia over-the-air bitmap", kOtbTypes,
     kOtbExtensions, kNoSignature},
};

} // namespace

const LoaderFormat &loaderFormat(PictureFormat format)
{
    for (const LoaderFormat &known : kFormats)
        if (known.format == format)
            return known;
    return kFormats[0];
}

void describeFormat(const LoaderFormat &format, GdkPixbufFormat *info)
{
    info->name = text(format.name);
    info->signature = const_cast<GdkPixbufModulePattern *>(format.signature);
    info->domain = nullptr;
    info->description = text(format.description);
    info->mime_types = const_cast<gchar **>(format.mimeTypes);
    info->extensions = const_cast<gchar **>(format.extensions);
    // No state is shared between loads.
    info->flags = GDK_PIXBUF_FORMAT_THREADSAFE | GDK_PIXBUF_FORMAT_WRITABLE;
    info->license = text("MIT");
}

} // namespace lumetta
