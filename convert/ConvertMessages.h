#pragma once

#include "PictureWriter.h"
#include "SourcePicture.h"

#include <cstddef>
#include <string>
#include <string_view>

// The sentences of lumetta-convert that are its own, in the user's language;
// names shown as the window shows them.

namespace lumetta {

// INPUT could not be read: the reader's own sentence for the phones' formats.
std::string readFailureMessage(const SourceFailure &failure);

// INPUT was read and cannot become OUTPUT's format, for that reason.
std::string conversionFailureMessage(const std::string &input, const std::string &reason);

// FILE of --info cannot be described, for that reason.
std::string infoFailureMessage(const std::string &file, const std::string &reason);

// Said once by --info when some file has a network code and the providers'
// database at `path` cannot be read: the codes are shown alone.
std::string missingNamesNote(const std::string &path);

// Reasons for conversionFailureMessage; the phones' formats' own are
// writeFailureReason's. formatName: "PNG", "GIF".
std::string tooLargeReason(PictureSize picture, std::string_view formatName, PictureSize largest);
// A reason that the picture is too large, with the option that shrinks it.
std::string shrinkHint(const std::string &tooLarge);
std::string tooManyFramesReason(std::size_t largest);
std::string missingFrameReason(std::size_t frame, std::size_t frameCount);
std::string tooLargeInputReason(std::size_t limit);

// Said of a conversion that went, for what the output does not keep.
std::string droppedDelaysNote(const std::string &input, std::size_t frames);

// The closing line of several conversions.
std::string summaryLine(std::size_t converted, std::size_t refused);

} // namespace lumetta
