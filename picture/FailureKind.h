#pragma once

namespace lumetta {

// Every kind of refusal the program reports. The picture readers give only
// those about a picture's bytes; reading files adds those of the system.
// Sentences for a person are composed from the kind elsewhere.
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

} // namespace lumetta
