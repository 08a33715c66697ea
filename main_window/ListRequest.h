#pragma once

// What a list was asked to read a directory for. The list only hands it back
// with its answer, so that whoever asked knows which question was answered.
enum class ListRequest
{
    // Anyone's own request: the user opening an entry of Dir1, a caller.
    Open,
    // A drive picked in Drive1.
    Drive,
    // File1 following Dir1 to its new path.
    Follow,
    // Moving both lists to the deepest directory of a chain that can be read.
    Settle,
    // The path read again after a name in it has gone.
    Relist,
};
