#pragma once

#include "Picture.h"
#include "Result.h"

#include <string>

namespace lumetta {

// The picture of a logo file of any format the phones' suites write, told by
// its content: each format's signature, and for an over-the-air bitmap, which
// has none, its name (.otb). A .nol or .ngg without a container's signature is
// read in the text layout; a file of any other name without a signature is
// refused. Only what the header declares is read, so a huge file, or one
// that never ends, costs no more than its picture.
Result<Picture> readPicture(const std::string &path);

} // namespace lumetta
