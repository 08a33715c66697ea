#pragma once

#include "LogoLine.h"
#include "Picture.h"
#include "PictureFailure.h"
#include "PictureHeader.h"

#include <cstddef>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <optional>
#include <string>
#include <vector>

namespace lumetta {

// One picture loaded from bytes that come in pieces of any size, as
// gdk-pixbuf feeds a loader module: the size is told once the header is in,
// and each frame is made only when all its bytes are in, so nothing is
// allocated for a picture the bytes do not hold. In the order gdk-pixbuf's
// own loaders keep, which programs rely on: the first frame's pixbuf is
// prepared before it is drawn, then every frame is drawn and updated as a
// whole. No more bytes are kept than the picture needs.
class PixbufLoad
{
public:
    // format: the one the module is for, taken where the bytes have no
    // signature.
    PixbufLoad(PictureFormat format, GdkPixbufModuleSizeFunc sizeFunc,
               GdkPixbufModulePreparedFunc preparedFunc, GdkPixbufModuleUpdatedFunc updatedFunc,
               gpointer userData);
    ~PixbufLoad();
    PixbufLoad(const PixbufLoad &) = delete;
    PixbufLoad &operator=(const PixbufLoad &) = delete;

    // False, with the error set, once the bytes cannot be the picture.
    bool add(const guchar *bytes, std::size_t size, GError **error);
    // The input has ended: false, with the error set, unless every frame is in.
    bool finish(GError **error);

    // Every frame is in, or the caller asked for none: more bytes change nothing.
    bool settled() const;
    // Null until the first frame is in; owned by the load.
    GdkPixbufAnimation *animation() const { return animation_; }

private:
    bool advance(bool whole, GError **error);
    bool makeRoom(bool whole, GError **error);
    bool addFrame(GError **error);
    bool fail(GError **error, const PictureFailure &failure);
    // Every call after a refusal repeats it.
    bool refuse(GError **error) const;

    const PictureFormat format_;
    GdkPixbufModuleSizeFunc sizeFunc_;
    GdkPixbufModulePreparedFunc preparedFunc_;
    GdkPixbufModuleUpdatedFunc updatedFunc_;
    gpointer userData_;

    std::string bytes_;
    // The leading bytes the next step waits for.
    std::size_t awaited_ = 1;
    std::optional<PictureFormat> recognised_;
    std::optional<PictureHeader> header_;
    std::vector<CellValue> cells_;
    GdkPixbufAnimation *animation_ = nullptr;
    std::size_t framesIn_ = 0;
    bool declined_ = false;
    GdkPixbufError code_ = GDK_PIXBUF_ERROR_CORRUPT_IMAGE;
    // Why the bytes are not the picture, once they cannot be.
    std::string refusal_;
};

} // namespace lumetta
