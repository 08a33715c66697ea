#pragma once

#include "Picture.h"
#include "SystemError.h"

#include <string>

namespace lumetta {

// What a failed action was about: the same system error reads differently
// for a file and for a folder.
enum class Subject
{
    File,
    Folder,
};

enum class FailureKind
{
    // The name is not there (any more).
    NotFound,
    // A part of the path, or the folder itself, is not a folder.
    NotAFolder,
    // A file was asked for and a folder is there.
    IsAFolder,
    // A FIFO, a device or a socket: refused without reading.
    NotARegularFile,
    Empty,
    // A phone suite's container whose header is cut short.
    IncompleteHeader,
    // A container that gives its logo a width or height of 0.
    ZeroSize,
    // The system gave no thread to wait on the file system with: the action
    // was never tried.
    NoThread,
    // A picture file whose header declares more picture than the bytes hold.
    Truncated,
    // A picture file that ends where its first picture should start.
    NoFrames,
    // A start-up logo file without the chunk that holds the picture.
    NoStartUpPicture,
    // A header value no writer of the format gives (a kind, a depth, a size).
    Malformed,
    // Neither a format's signature nor a name whose format needs none.
    Unrecognised,
    // A picture the window does not draw: a start-up logo or a picture
    // message, which the logo's 72 x 14 cells cannot hold.
    NotShownHere,
    // Not one cell holds "0" or "1": the window draws nothing of it, and a
    // thumbnail of it would be no picture at all.
    NoCellValue,
    // Any other refusal of the system, told by its error.
    System,
};

// What a picture file holds, for a refusal that says what it is.
struct PictureShape
{
    PictureFormat format = PictureFormat::Nol;
    PictureKind kind = PictureKind::Unstated;
    int width = 0;
    int height = 0;
};

// Why an action on a file or a folder failed. Callers decide by the kind;
// the words for the user are composed from it in one place (FailureMessage).
struct Failure
{
    FailureKind kind = FailureKind::System;
    Subject subject = Subject::File;
    // The system's own error where it gave one, else 0.
    SystemError error = 0;
    // The system's bytes of the name the action was on.
    std::string path = {};
    // NotShownHere: the picture refused.
    PictureShape picture = {};
};

// The failure a system error means for path.
Failure systemFailure(SystemError error, Subject subject, std::string path);

// True when the name itself, or its folder, is no longer there.
constexpr bool isGone(const Failure &failure)
{
    return failure.kind == FailureKind::NotFound || failure.kind == FailureKind::NotAFolder;
}

} // namespace lumetta
