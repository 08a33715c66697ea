#pragma once

#include <optional>
#include <string>
#include <vector>

// One file of the corpus (tests/data/corpus) and what every program must read
// of it, as its line in manifest.txt says.
struct CorpusCase
{
    std::string name;
    std::string path;
    std::string bytes;

    bool refused = false;
    // A file that is read: the format's key, the kind in the manifest's word,
    // the size, each frame's cells row by row ('1' set, '0' clear, '-' no
    // value), and what the file says of itself (the text in UTF-8).
    std::string format;
    std::string kind;
    int width = 0;
    int height = 0;
    std::vector<std::string> frames;
    std::string networkCode;
    std::string text;

    // A file that is refused: the FailureKind's name and the reason given.
    std::string failure;
    std::string reason;
    // The first frame's bytes are all in before the refusal.
    bool afterFrame = false;

    // Read, with no cell of value: refused by every program that shows it.
    bool noCellValue() const { return refused && failure == "NoCellValue"; }
};

// Every case of the manifest in its order, each with its file's bytes and
// pictures; anything the manifest, a picture or the corpus's folder gets
// wrong is a failure of the test that asks.
const std::vector<CorpusCase> &corpus();

// The format key of the name's suffix, in any letter case: what a program
// that knows a file only by its name calls it.
std::optional<std::string> namedFormat(const std::string &name);

// A container's, a logo manager's, a start-up logo's or a picture message's
// signature, as the README gives them (a start-up logo's NSLD chunk after at
// most seven others): a logo line and an over-the-air bitmap have none.
bool hasSignature(const std::string &bytes);

// What a program handed the bytes without a name can still read: a signature,
// or all of an over-the-air bitmap, told by its header's fixed bytes (00 and
// a depth of 01), sizes other than 0 and a length of exactly 4 bytes and its
// rows, each padded to a byte or all in one run of bits.
bool readableWithoutAName(const std::string &bytes);

// Bytes of ISO 8859-1, each one character, as UTF-8.
std::string latin1ToUtf8(const std::string &bytes);

// The MIME type of a format, as the README's desktop table names it.
std::string mimeTypeOf(const std::string &format);
