#include "LoaderFormat.h"

#include "PictureFormats.h"

#include <deque>
#include <string>
#include <vector>

namespace lumetta {
namespace {

// A row of the format table as gdk-pixbuf takes it: C strings, arrays that
// end with a null entry. Made once and never moved, for gdk-pixbuf keeps the
// pointers as long as the module is loaded.
struct LoaderRow
{
    explicit LoaderRow(const FormatRow &row)
        : name(row.key), typeStem(row.pixbufTypeStem), description(row.description),
          extension(row.key)
    {
        mimeTypes.emplace_back(row.mimeType);
        for (std::string_view alias : row.mimeAliases)
            mimeTypes.emplace_back(alias);
        for (const PixbufPattern &pattern : row.pixbufPatterns) {
            prefixes.emplace_back(pattern.prefix);
            masks.emplace_back(pattern.mask);
        }
        for (const std::string &type : mimeTypes)
            mimeTypePointers.push_back(type.c_str());
        mimeTypePointers.push_back(nullptr);
        extensions = {extension.c_str(), nullptr};
        for (std::size_t i = 0; i < prefixes.size(); ++i)
            signature.push_back({prefixes[i].data(), masks[i].empty() ? nullptr : masks[i].data(),
                                 row.pixbufPatterns[i].relevance});
        signature.push_back({nullptr, nullptr, 0});
        format = {row.format,
                  name.c_str(),
                  typeStem.c_str(),
                  description.c_str(),
                  mimeTypePointers.data(),
                  extensions.data(),
                  signature.data()};
    }
    LoaderRow(const LoaderRow &) = delete;
    LoaderRow &operator=(const LoaderRow &) = delete;

    std::string name;
    std::string typeStem;
    std::string description;
    std::string extension;
    std::vector<std::string> mimeTypes;
    std::vector<std::string> prefixes;
    std::vector<std::string> masks;
    std::vector<const char *> mimeTypePointers;
    std::vector<const char *> extensions;
    std::vector<GdkPixbufModulePattern> signature;
    LoaderFormat format;
};

const std::deque<LoaderRow> &loaderRows()
{
    static const std::deque<LoaderRow> rows(pictureFormats().begin(), pictureFormats().end());
    return rows;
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
    info->domain = nullptr;
    info->description = text(format.description);
    info->mime_types = const_cast<gchar **>(format.mimeTypes);
    info->extensions = const_cast<gchar **>(format.extensions);
    // No state is shared between loads.
    info->flags = GDK_PIXBUF_FORMAT_THREADSAFE;
    info->license = text("MIT");
}

} // namespace lumetta
