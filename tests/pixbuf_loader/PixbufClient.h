#pragma once

#include <cstdlib>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

// gdk-pixbuf as a program uses it, through the loaders and MIME database the
// stage fixture made from the build's staged install (stage.sh).

inline void useStagedLoaders()
{
    static const bool set = [] {
        const std::string stage = LUMETTA_PIXBUF_STAGE;
        setenv("GDK_PIXBUF_MODULE_FILE", (stage + "/loaders.cache").c_str(), 1);
        setenv("XDG_DATA_DIRS", (stage + "/usr/share").c_str(), 1);
        setenv("XDG_DATA_HOME", (stage + "/home").c_str(), 1);
        return true;
    }();
    (void)set;
}

// A GError's domain and code as words, and the error freed; "none" for none.
inline std::string takeError(GError *&error)
{
    if (error == nullptr)
        return "none";
    const std::string domain = g_quark_to_string(error->domain);
    const std::string code = error->domain != GDK_PIXBUF_ERROR ? std::to_string(error->code)
                             : error->code == GDK_PIXBUF_ERROR_CORRUPT_IMAGE ? "corrupt image"
                             : error->code == GDK_PIXBUF_ERROR_UNKNOWN_TYPE
                                 ? "unknown type"
                                 : std::to_string(error->code);
    g_clear_error(&error);
    return domain + ", " + code;
}
