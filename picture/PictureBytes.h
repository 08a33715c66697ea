#pragma once

#include "Picture.h"
#include "PictureHeader.h"
#include "PictureParse.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A picture read from bytes in memory, for programs that hold a file's bytes
// rather than its path: an image plug-in reading a device, a loader fed the
// bytes in pieces. No I/O, no Qt; readPicture(path) takes these same steps.
//
// Every step takes the input's leading bytes and `whole`: true when they are
// all of it (its end has been seen). It gives its answer, a Failure (with
// no path), or MoreBytes: wait until at least `count` leading bytes are in,
// or the input has ended, and call again with all of them; it may ask
// again. With `whole` no step gives MoreBytes. Before the end, a step gives
// MoreBytes rather than an answer the rest of the input could change: never
// a wrong picture for a cut input.
//
//   1. recognisePicture: the format by signature alone. NOL and NGG files in
//      the text layout and OTB files have none: for them it gives
//      Unrecognised, and the caller names the format, by the file's suffix
//      (formatOfName, PictureFormats.h) or its MIME type; a program that cannot must not claim
//      the file. Input that comes with no name at all (a buffer, a stream)
//      may take recogniseUnnamedPicture instead, which also tells an OTB by
//      its structure.
//   2. readPictureHeader: format, kind, size, frame count, network code,
//      text, and `length`, the leading bytes the whole picture needs (read no
//      more than that). Given as soon as the header is in; with `whole`,
//      every declared size is checked against the bytes first, so a picture
//      the bytes do not hold is refused before anything is allocated; or,
//      for a program that reads only what it decodes, against the input's
//      length (checkPictureLength).
//   3. decodePictureFrame: one frame's cells, one frame at a time into room
//      the caller gives (a logo manager file may declare 256 frames of
//      255 x 255). Before the end, frame f needs only its own bytes.
// Or pictureOfBytes, all of them for every frame, as readPicture gives it.
//
// The failures are readPicture's, for the same bytes: Empty, IncompleteHeader,
// ZeroSize, NoFrames, Truncated, NoStartUpPicture, Malformed, Unrecognised.
// Cells are drawn as cellColour (CellColour.h) says.

namespace lumetta {

// NOL and NGG containers ("NOL" 00 01 00, "NGG" 00 01 00), NLM ("NLM "), NPM
// ("NPM" 00) and NSL ("FORM" with an NSLD among its first chunks, after
// short ones; any other IFF file is not one). Before the end, MoreBytes
// while the bytes could still become a signature.
PictureParse<PictureFormat> recognisePicture(std::string_view bytes, bool whole);

// The format a signature gives, else the one named (by the file's name or
// its MIME type), if any.
PictureParse<PictureFormat> formatOfBytes(std::string_view bytes, bool whole,
                                          std::optional<PictureFormat> named);

// recognisePicture, and where no signature tells, an over-the-air bitmap by
// its structure (isOtbByStructure, OtbReader.h). That takes the whole input:
// before the end, MoreBytes up to one byte past the longest bitmap its
// header allows, for input that starts as one.
PictureParse<PictureFormat> recogniseUnnamedPicture(std::string_view bytes, bool whole);

// format: as recognised or named. A NOL or NGG without a container is in the
// text layout; any other format without its signature is Unrecognised.
PictureParse<PictureHeader> readPictureHeader(std::string_view bytes, bool whole,
                                              PictureFormat format);

// The cells are in place.
struct CellsWritten
{
};

// Frame `frame` (below header.frameCount) of the picture whose header the
// same input gave, as header.cellsPerFrame() cells, row by row, into
// `cells`, which must hold that many. NOL and NGG are cut at the logo line's
// end (CR or NUL) with cells past it without a value, as the viewer has them.
PictureParse<CellsWritten> decodePictureFrame(std::string_view bytes, bool whole,
                                              const PictureHeader &header, std::size_t frame,
                                              std::span<CellValue> cells);

// For a program that knows how long the input is without holding all of it
// (a file's size): the refusal readPictureHeader would give, with `whole`,
// once all `length` bytes were in, of the picture whose header their first
// bytes gave; nothing when they hold it.
std::optional<PictureFailure> checkPictureLength(const PictureHeader &header, std::uint64_t length);

// The whole picture with every frame. named: the format the name gives,
// used where no signature tells (formatOfName, PictureFormats.h).
PictureParse<Picture> pictureOfBytes(std::string_view bytes, bool whole,
                                     std::optional<PictureFormat> named);

// As pictureOfBytes, but a NOL or NGG container gives all of its cells at its
// own size (containerPicture, LogoPicture.h), as a conversion takes it.
PictureParse<Picture> wholePictureOfBytes(std::string_view bytes, bool whole,
                                          std::optional<PictureFormat> named);

} // namespace lumetta
