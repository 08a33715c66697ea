// The entry points of one loader module; LUMETTA_PIXBUF_FORMAT names the
// format it serves (a PictureFormat), and each module is built from this
// same file.

#include "LoaderFormat.h"
#include "PixbufLoad.h"
#include "PixbufSave.h"
#include "Translation.h"

#include <cstdio>
#include <gmodule.h>

namespace {

using lumetta::PixbufLoad;

const lumetta::LoaderFormat &format()
{
    return lumetta::loaderFormat(lumetta::PictureFormat::LUMETTA_PIXBUF_FORMAT);
}

gpointer beginLoad(GdkPixbufModuleSizeFunc sizeFunc, GdkPixbufModulePreparedFunc preparedFunc,
                   GdkPixbufModuleUpdatedFunc updatedFunc, gpointer userData, GError **)
{
    return new PixbufLoad(format().format, sizeFunc, preparedFunc, updatedFunc, userData);
}

gboolean loadIncrement(gpointer context, const guchar *bytes, guint size, GError **error)
{
    return static_cast<PixbufLoad *>(context)->add(bytes, size, error);
}

gboolean stopLoad(gpointer context, GError **error)
{
    auto *load = static_cast<PixbufLoad *>(context);
    const bool done = load->finish(error);
    delete load;
    return done;
}

void noSizeChange(gint *, gint *, gpointer) {}

// The whole file through the same steps, read no further than the picture.
GdkPixbufAnimation *loadAnimation(FILE *file, GError **error)
{
    PixbufLoad load(format().format, noSizeChange, nullptr, nullptr, nullptr);
    guchar buffer[4096];
    while (!load.settled()) {
        const std::size_t size = std::fread(buffer, 1, sizeof buffer, file);
        if (size == 0)
            break;
        if (!load.add(buffer, size, error))
            return nullptr;
    }
    if (std::ferror(file)) {
        g_set_error_literal(error, G_FILE_ERROR, G_FILE_ERROR_IO,
                            lumetta::translated("Impossibile leggere il logo: errore di lettura."));
        return nullptr;
    }
    if (!load.finish(error))
        return nullptr;
    return GDK_PIXBUF_ANIMATION(g_object_ref(load.animation()));
}

gboolean saveFile(FILE *file, GdkPixbuf *pixbuf, gchar **keys, gchar **values, GError **error)
{
    std::string bytes;
    if (!lumetta::pixbufBytes(format().format, pixbuf, keys, values, bytes, error))
        return FALSE;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size())
        return TRUE;
    g_set_error_literal(
        error, G_FILE_ERROR, G_FILE_ERROR_IO,
        lumetta::translated("Impossibile scrivere l'immagine: errore di scrittura."));
    return FALSE;
}

gboolean saveToCallback(GdkPixbufSaveFunc save, gpointer data, GdkPixbuf *pixbuf, gchar **keys,
                        gchar **values, GError **error)
{
    std::string bytes;
    return lumetta::pixbufBytes(format().format, pixbuf, keys, values, bytes, error) &&
           save(bytes.data(), bytes.size(), error, data);
}

} // namespace

extern "C" {

// The module holds the GObject types of its animations: it must stay loaded.
G_MODULE_EXPORT const gchar *g_module_check_init(GModule *module)
{
    g_module_make_resident(module);
    return nullptr;
}

G_MODULE_EXPORT void fill_vtable(GdkPixbufModule *module)
{
    // gdk-pixbuf calls one of these two before any other, and translates the
    // format's description through the domain that fill_info names.
    lumetta::bindModuleCatalogue(reinterpret_cast<const void *>(&fill_vtable),
                                 LUMETTA_LOCALE_FROM_HERE);
    module->begin_load = beginLoad;
    module->stop_load = stopLoad;
    module->load_increment = loadIncrement;
    module->load_animation = loadAnimation;
    module->save = saveFile;
    module->save_to_callback = saveToCallback;
}

G_MODULE_EXPORT void fill_info(GdkPixbufFormat *info)
{
    lumetta::bindModuleCatalogue(reinterpret_cast<const void *>(&fill_info),
                                 LUMETTA_LOCALE_FROM_HERE);
    lumetta::describeFormat(format(), info);
}
}
