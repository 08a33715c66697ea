#include "LoaderFormat.h"

#include "PictureFormats.h"

#include <deque>
#include <string>
#include <vector>

namespace lumetta {
namespace {

// A row of the format table in the C strings and the arrays ending with a
// null entry that gdk-pixbuf takes. Made once and never moved: gdk-pixbuf
// keeps the pointers as long as the module is loaded.
struct LoaderRow
{
    std::string name;
    std::string description;
    std::vector<std::string> mimeTypes;
    std::vector<std::string> prefixes;
    std::vector<std::string> masks;
    std::vector<const char *> mimeTypePointers;
    std::vector<const char *> extensions;
    std::vector<GdkPixbufModulePattern> signature;
    LoaderFormat format;
};

void fill(LoaderRow &loader, const FormatRow &row)
{
    loader.name = row.key;
    loader.description = row.description;
    loader.mimeTypes.emplace_back(row.mimeType);
    for (std::string_view alias : row.mimeAliases)
        loader.mimeTypes.emplace_back(alias);
    for (const PixbufPattern &pattern : row.pixbufPatterns) {
        loader.prefixes.emplace_back(pattern.prefix);
        loader.masks.emplace_back(pattern.mask);
    }
    // Every string is in place: only now are pointers to them taken.
    for (const std::string &type : loader.mimeTypes)
        loader.mimeTypePointers.push_back(type.c_str());
    loader.mimeTypePointers.push_back(nullptr);
    loader.extensions = {loader.name.c_str(), nullptr};
    for (std::size_t i = 0; i < loader.prefixes.size(); ++i)
        loader.signature.push_back({loader.prefixes[i].data(),
                                    loader.masks[i].empty() ? nullptr : loader.masks[i].data(),
                                    row.pixbufPatterns[i].relevance});
    loader.signature.push_back({nullptr, nullptr, 0});
    loader.format = {row.format,
                     loader.name.c_str(),
                     loader.description.c_str(),
                     loader.mimeTypePointers.data(),
                     loader.extensions.data(),
                     loader.signature.data()};
}

const std::deque<LoaderRow> &loaderRows()
{
    // Kept for the module's life; a deque's elements stay where they are
    // made as it grows.
    static const std::deque<LoaderRow> *const rows = [] {
        auto *made = new std::deque<LoaderRow>;
        for (const FormatRow &row : pictureFormats())
            fill(made->emplace_back(), row);
        return made;
    }();
    return *rows;
}

// gdk-pixbuf's fields are not const, but it never writes through them.
char *text(const char *literal)
{
    return const_cast<char *>(literal);
}

} // namespace

const LoaderFormat &loaderFormat(PictureFormat format)
{
    for (const LoaderRow &row : loaderRows())
        if (row.format.format == format)
            return row.format;
    return loaderRows().front().format;
}

void describeFormat(const LoaderFormat &format, GdkPixbufFormat *info)
{
    info->name = text(format.name);
    info->signature = const_cast<GdkPixbufModulePattern *>(format.signature);
    // gdk-pixbuf translates the description through this domain.
    info->domain = text("lumetta");
    info->description = text(format.description);
    info->mime_types = const_cast<gchar **>(format.mimeTypes);
    info->extensions = const_cast<gchar **>(format.extensions);
    // No state is shared between loads.
    info->flags = GDK_PIXBUF_FORMAT_THREADSAFE | GDK_PIXBUF_FORMAT_WRITABLE;
    info->license = text("MIT");
}

} // namespace lumetta
