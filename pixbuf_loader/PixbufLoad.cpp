#include "PixbufLoad.h"

#include "FailureMessage.h"
#include "FramePixbuf.h"
#include "LogoAnimation.h"
#include "PictureBytes.h"
#include "PictureFormats.h"
#include "Translation.h"

#include <algorithm>
#include <variant>

namespace lumetta {

PixbufLoad::PixbufLoad(PictureFormat format, GdkPixbufModuleSizeFunc sizeFunc,
                       GdkPixbufModulePreparedFunc preparedFunc,
                       GdkPixbufModuleUpdatedFunc updatedFunc, gpointer userData)
    : format_(format), sizeFunc_(sizeFunc), preparedFunc_(preparedFunc), updatedFunc_(updatedFunc),
      userData_(userData)
{
}

PixbufLoad::~PixbufLoad()
{
    if (animation_ != nullptr)
        g_object_unref(animation_);
}

bool PixbufLoad::settled() const
{
    return declined_ || (header_ && framesIn_ == header_->frameCount);
}

bool PixbufLoad::add(const guchar *bytes, std::size_t size, GError **error)
{
    if (!refusal_.empty())
        return refuse(error);
    if (settled())
        return true;
    // Past what the header says the picture takes, nothing is ever read.
    std::size_t taken = size;
    if (header_)
        taken = std::min(size, header_->length - std::min(header_->length, bytes_.size()));
    bytes_.append(reinterpret_cast<const char *>(bytes), taken);
    return advance(false, error);
}

bool PixbufLoad::finish(GError **error)
{
    if (!refusal_.empty())
        return refuse(error);
    if (settled())
        return true;
    return advance(true, error);
}

bool PixbufLoad::fail(GError **error, const PictureFailure &failure)
{
    code_ = failure.kind == FailureKind::Unrecognised ? GDK_PIXBUF_ERROR_UNKNOWN_TYPE
                                                      : GDK_PIXBUF_ERROR_CORRUPT_IMAGE;
    refusal_ = failureReason(pictureFailure(failure, {}));
    return refuse(error);
}

bool PixbufLoad::refuse(GError **error) const
{
    // TRANSLATORS: %1$s is why, a clause such as "the file is empty"; a
    // program that loads the picture shows it, often beside the file's name.
    const std::string message = sentence("Impossibile leggere il logo: %1$s.", {refusal_});
    g_set_error_literal(error, GDK_PIXBUF_ERROR, code_, message.c_str());
    return false;
}

// The cells of a frame take room only once the bytes hold the frame: before
// the end, its own bytes are in; at the end, the header's sizes are checked
// against all the bytes.
bool PixbufLoad::makeRoom(bool whole, GError **error)
{
    if (!cells_.empty())
        return true;
    if (whole) {
        PictureParse<PictureHeader> checked = readPictureHeader(bytes_, true, *recognised_);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&checked))
            return fail(error, *failure);
    } else if (header_->layout != CellLayout::LogoLine) {
        const std::size_t end = header_->cellsAt + header_->frameLength;
        if (bytes_.size() < end) {
            awaited_ = end;
            return true;
        }
    }
    // assign, not resize: GCC 12 at -O2 fills a resized vector a cell at a time.
    cells_.assign(header_->cellsPerFrame(), CellValue::None);
    return true;
}

// Each step as PictureBytes gives it: the format by signature (or as the
// module is named), the header, then each frame in turn. A step that asks
// for more bytes is tried again only once they are in.
bool PixbufLoad::advance(bool whole, GError **error)
{
    if (!whole && bytes_.size() < awaited_)
        return true;
    const auto waitFor = [this](const MoreBytes &more) {
        awaited_ = more.count;
        return true;
    };
    if (!recognised_) {
        PictureParse<PictureFormat> parsed = recognisePicture(bytes_, whole);
        if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed))
            return waitFor(*more);
        if (const PictureFormat *format = std::get_if<PictureFormat>(&parsed))
            recognised_ = *format;
        else if (std::get<PictureFailure>(parsed).kind == FailureKind::Unrecognised)
            recognised_ = format_;
        else
            return fail(error, std::get<PictureFailure>(parsed));
    }
    if (!header_) {
        PictureParse<PictureHeader> parsed = readPictureHeader(bytes_, whole, *recognised_);
        if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed))
            return waitFor(*more);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
            return fail(error, *failure);
        header_ = std::move(std::get<PictureHeader>(parsed));
        bytes_.resize(std::min(bytes_.size(), header_->length));
        // A caller that asks for no pixels (a size query) gets none.
        int width = header_->width;
        int height = header_->height;
        sizeFunc_(&width, &height, userData_);
        if (width <= 0 || height <= 0) {
            declined_ = true;
            return true;
        }
    }
    if (!makeRoom(whole, error))
        return false;
    if (cells_.empty())
        return true;
    while (framesIn_ < header_->frameCount) {
        PictureParse<CellsWritten> decoded =
            decodePictureFrame(bytes_, whole, *header_, framesIn_, cells_);
        if (const MoreBytes *more = std::get_if<MoreBytes>(&decoded))
            return waitFor(*more);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&decoded))
            return fail(error, *failure);
        if (!addFrame(error))
            return false;
    }
    return true;
}

// The frame's cells are in cells_.
bool PixbufLoad::addFrame(GError **error)
{
    // Only a logo line can leave every cell without a value: no picture at
    // all, where a program would show an empty square as the file.
    if (!anyCellHasValue(cells_))
        return fail(error, PictureFailure{FailureKind::NoCellValue});
    GdkPixbuf *frame =
        framePixbuf(*header_, std::ranges::find(cells_, CellValue::None) != cells_.end());
    if (frame == nullptr) {
        code_ = GDK_PIXBUF_ERROR_INSUFFICIENT_MEMORY;
        refusal_ = translated("memoria insufficiente");
        return refuse(error);
    }
    // The types are the module's, whatever format its bytes turn out to be.
    if (framesIn_ == 0) {
        const int delay = header_->frameCount > 1 ? formatRow(*recognised_).frameDelayMs : 0;
        animation_ = logoAnimationNew(formatRow(format_).pixbufTypeStem, header_->width,
                                      header_->height, delay);
    }
    logoAnimationAddFrame(animation_, frame);
    if (framesIn_ == 0 && preparedFunc_ != nullptr)
        preparedFunc_(frame, animation_, userData_);
    drawFrame(frame, cells_);
    ++framesIn_;
    if (updatedFunc_ != nullptr)
        updatedFunc_(frame, 0, 0, header_->width, header_->height, userData_);
    // Only now: until its update is out, the frame is the one loading.
    if (framesIn_ == header_->frameCount)
        logoAnimationComplete(animation_);
    g_object_unref(frame);
    return true;
}

} // namespace lumetta
