#pragma once

#include "LogoContainer.h"
#include "LogoLine.h"
#include "Picture.h"
#include "Result.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace lumetta {

// A file's first read: enough for a text line and for a full-size operator
// logo container, so that the common files are read once.
inline constexpr std::size_t kFirstReadLength = std::max(
    kLogoLineUsefulLength, kNolContainer.headerLength + std::size_t{kLogoColumns} * kLogoRows);

// The picture of a logo file of any format the phones' suites write, told by
// its content: each format's signature, and for an over-the-air bitmap, which
// has none, its name (.otb). A .nol or .ngg without a container's signature is
// read in the text layout; a file of any other name without a signature is
// refused. Only what the header declares is read, so a huge file, or one
// that never ends, costs no more than its picture.
Result<Picture> readPicture(const std::string &path);

// The same picture's first frame alone, as a picture of one frame, for a
// program that draws no other: of a logo manager file's frames only the
// first is read and decoded, and the file's size tells that the others are
// there, so a file cut short is refused exactly as readPicture refuses it.
Result<Picture> readFirstFrame(const std::string &path);

} // namespace lumetta
