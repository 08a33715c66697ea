#pragma once

#include "FailureKind.h"
#include "Picture.h"
#include "PictureFailure.h"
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

// A picture read's refusal of path's bytes.
Failure pictureFailure(PictureFailure failure, std::string path);

// The failure a system error means for path.
Failure systemFailure(SystemError error, Subject subject, std::string path);

// True when the name itself, or its folder, is no longer there.
constexpr bool isGone(const Failure &failure)
{
    return failure.kind == FailureKind::NotFound || failure.kind == FailureKind::NotAFolder;
}

} // namespace lumetta
