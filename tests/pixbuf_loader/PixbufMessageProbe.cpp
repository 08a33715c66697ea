#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace {

int printError(GError *error)
{
    if (error == nullptr) {
        std::puts("no error");
        return 1;
    }
    std::puts(error->message);
    g_error_free(error);
    return 0;
}

// The file's bytes through a loader that finds the format itself, as an
// image viewer reads: the error is the loader's own, not wrapped in
// gdk-pixbuf's words around the file's name.
int load(const char *file)
{
    gchar *bytes = nullptr;
    gsize size = 0;
    GError *error = nullptr;
    if (!g_file_get_contents(file, &bytes, &size, &error))
        return printError(error) + 2;
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new();
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(bytes), size, &error))
        gdk_pixbuf_loader_close(loader, &error);
    else
        gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
    g_free(bytes);
    return printError(error);
}

// A white picture of width x height, saved in the format named key.
int save(const char *key, int width, int height)
{
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(pixbuf, 0xFFFFFFFF);
    gchar *buffer = nullptr;
    gsize size = 0;
    GError *error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, key, &error, nullptr);
    g_free(buffer);
    g_object_unref(pixbuf);
    return printError(error);
}

int describe(const char *key)
{
    GSList *formats = gdk_pixbuf_get_formats();
    int status = 1;
    for (GSList *at = formats; at != nullptr; at = at->next) {
        auto *format = static_cast<GdkPixbufFormat *>(at->data);
        gchar *name = gdk_pixbuf_format_get_name(format);
        if (std::strcmp(name, key) == 0) {
            gchar *description = gdk_pixbuf_format_get_description(format);
            std::puts(description);
            g_free(description);
            status = 0;
        }
        g_free(name);
    }
    g_slist_free(formats);
    return status;
}

} // namespace

// A host program of the loaders, in the user's locale as a GTK program sets
// it: prints the GError of a load or a save, or a format's description.
//   pixbuf_message_probe load FILE | save KEY WIDTH HEIGHT | describe KEY
int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "");
    const std::string action = argc > 1 ? argv[1] : "";
    if (action == "load" && argc == 3)
        return load(argv[2]);
    if (action == "save" && argc == 5)
        return save(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (action == "describe" && argc == 3)
        return describe(argv[2]);
    std::fputs("usage: pixbuf_message_probe load FILE | save KEY WIDTH HEIGHT | describe KEY\n",
               stderr);
    return 2;
}
