/*
 * Turns the corpus's manifest into the cases the tests walk, and tells from a name or from bytes
 * alone what a file can be recognised as. corpus() calls load() on first use; load() hands each
 * manifest line to parsed(), which reads the file's bytes and has pictureOf() read the expected
 * cells from the PBM or PGM files that the line names. What these checks find wrong is added as a
 * gtest failure and loading goes on, so one run can report several mistakes. The functions after
 * corpus() use no shared state.
 */
#include "CorpusCase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Built while the program starts, so corpus() belongs inside a running test: a static initialiser
// in another source file could run before this path is set.
const fs::path kCorpus = LUMETTA_CORPUS_DIR;

// A file that cannot be opened gives an empty string, not an error, so the callers check for
// themselves. Binary mode keeps the bytes as they are on every platform.
std::string contents(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A plain PBM ('1' set, '0' clear) or a plain PGM of maxval 2 (0 set, 2
// clear, 1 no value), as cells in the manifest's letters; empty when it is
// neither.
struct ExpectedPicture
{
    int width = 0;
    int height = 0;
    std::string cells;
};

ExpectedPicture pictureOf(const fs::path &file)
{
    std::istringstream in(contents(file));
    std::string text;
    // Comments are dropped from '#' to the end of the line, and the newline is put back so that
    // the words on either side stay apart.
    for (std::string line; std::getline(in, line);)
        text += line.substr(0, line.find('#')) + "\n";
    std::istringstream words(text);
    std::string magic;
    ExpectedPicture picture;
    words >> magic >> picture.width >> picture.height;
    if (!words || (magic != "P1" && magic != "P2"))
        return {};
    const auto count = static_cast<std::size_t>(picture.width) * picture.height;
    if (magic == "P1") {
        // A plain PBM's digits need no space between them.
        for (char c; picture.cells.size() < count && words.get(c);)
            if (c == '0' || c == '1')
                picture.cells += c;
    } else {
        int maxval = 0;
        words >> maxval;
        if (maxval != 2)
            return {};
        // A PGM's 0 is black, so it stands for a set cell: the values 0 2 1 become "10-". Any
        // other value becomes '?', which the check below turns into no picture at all.
        for (int value; picture.cells.size() < count && words >> value;)
            picture.cells += value == 0 ? '1' : value == 2 ? '0' : value == 1 ? '-' : '?';
    }
    // Too few cells also give an empty picture. Reading stops at the count, so whatever follows
    // the last cell is not looked at.
    if (picture.cells.size() != count || picture.cells.find('?') != std::string::npos)
        return {};
    return picture;
}

// The rest of the line after `key `, or nothing where the line has no such word.
std::optional<std::string> after(const std::string &line, const std::string &key)
{
    // The spaces on both sides keep the key from matching inside a longer word. The first match in
    // the line counts.
    const std::string marker = " " + key + " ";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    return line.substr(at + marker.size());
}

CorpusCase parsed(const std::string &line)
{
    std::istringstream words(line);
    CorpusCase c;
    std::string verb;
    words >> c.name >> verb;
    c.path = (kCorpus / c.name).string();
    c.bytes = contents(c.path);
    // The case is kept even without its file, with empty bytes, so the tests run on it as well.
    if (!fs::is_regular_file(c.path))
        ADD_FAILURE() << c.name << ": in the manifest, not in the corpus";
    if (verb == "refuse") {
        c.refused = true;
        words >> c.failure;
        std::string reason;
        // Skipping the blanks first makes the reason start at its first letter; its inner spaces
        // stay.
        std::getline(words >> std::ws, reason);
        c.afterFrame = reason.starts_with("after-frame ");
        // 12 is the length of "after-frame " with its space, so the prefix and this number change
        // together.
        c.reason = c.afterFrame ? reason.substr(12) : reason;
        if (c.reason.empty())
            ADD_FAILURE() << c.name << ": a refusal without its reason";
        return c;
    }
    if (verb != "read") {
        ADD_FAILURE() << c.name << ": neither read nor refused";
        return c;
    }
    std::string size;
    words >> c.format >> c.kind >> size;
    // "72x14" has its 'x' at 2 and gives 72 and 14. Without an 'x' both stay 0, and the frames
    // below are then reported as being of another size.
    const std::size_t by = size.find('x');
    if (by != std::string::npos) {
        c.width = std::stoi(size.substr(0, by));
        c.height = std::stoi(size.substr(by + 1));
    }
    // Each word up to "network", "text" or the end of the line names one frame's picture, in the
    // order of the frames.
    for (std::string word; words >> word && word != "network" && word != "text";) {
        const ExpectedPicture picture = pictureOf(kCorpus / "pictures" / word);
        if (picture.cells.empty())
            ADD_FAILURE() << c.name << ": pictures/" << word << " is no picture of the corpus";
        else if (picture.width != c.width || picture.height != c.height)
            ADD_FAILURE() << c.name << ": pictures/" << word << " is " << picture.width << "x"
                          << picture.height << ", not " << size;
        // Added even when the picture was reported above, so the number of frames stays what the
        // manifest says.
        c.frames.push_back(picture.cells);
    }
    if (c.frames.empty())
        ADD_FAILURE() << c.name << ": no picture";
    // The network code is two words, the text the rest of the line.
    if (const std::optional<std::string> network = after(line, "network")) {
        std::istringstream code(*network);
        std::string country, operatorCode;
        code >> country >> operatorCode;
        c.networkCode = country + " " + operatorCode;
    }
    c.text = after(line, "text").value_or("");
    return c;
}

std::vector<CorpusCase> load()
{
    std::vector<CorpusCase> cases;
    std::istringstream manifest(contents(kCorpus / "manifest.txt"));
    for (std::string line; std::getline(manifest, line);)
        if (!line.empty() && line[0] != '#')
            cases.push_back(parsed(line));
    if (cases.empty())
        ADD_FAILURE() << "no case in " << (kCorpus / "manifest.txt");

    // Every file of the corpus is walked: none is left out of the manifest.
    std::set<std::string> named;
    for (const CorpusCase &c : cases)
        if (!named.insert(c.name).second)
            ADD_FAILURE() << c.name << ": twice in the manifest";
    // The walk does not go down into folders, so the expected pictures under pictures/ need no
    // manifest line.
    for (const fs::directory_entry &entry : fs::directory_iterator(kCorpus)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "manifest.txt" && name != "regenerate.sh" &&
            !named.contains(name))
            ADD_FAILURE() << name << ": in the corpus, not in the manifest";
    }
    return cases;
}

} // namespace

const std::vector<CorpusCase> &corpus()
{
    // Loaded once, on the first call, so failures found while loading are reported to the test
    // that made that call and not repeated in later ones. The reference stays good until the
    // program ends.
    static const std::vector<CorpusCase> cases = load();
    return cases;
}

std::optional<std::string> namedFormat(const std::string &name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string suffix = name.substr(dot + 1);
    // Just the ASCII letters are lowered, whatever the locale: "LOGO.NOL" gives "nol".
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    for (const char *format : {"nol", "ngg", "nlm", "nsl", "npm", "otb"})
        if (suffix == format)
            return suffix;
    return std::nullopt;
}

bool hasSignature(const std::string &bytes)
{
    // The lengths are written out because these signatures hold zero bytes, at which a plain C
    // string would end.
    const std::string_view b = bytes;
    if (b.starts_with(std::string_view("NOL\0\1\0", 6)) ||
        b.starts_with(std::string_view("NGG\0\1\0", 6)) || b.starts_with("NLM ") ||
        b.starts_with(std::string_view("NPM\0", 4)))
        return true;
    if (!b.starts_with("FORM"))
        return false;
    // The chunks after FORM's six bytes, each a name and a length in two
    // bytes, the most significant first: NSLD's whole header among the first
    // eight.
    std::size_t at = 6;
    for (int chunk = 0; chunk < 8 && at + 6 <= b.size(); ++chunk) {
        if (b.substr(at, 4) == "NSLD")
            return true;
        // The next chunk starts after this one's six header bytes and its data: at 6, length bytes
        // 01 02 mean 258, so the next is at 6 + 6 + 258 = 270. The casts keep bytes above 0x7F
        // from counting as negative.
        at += 6 + (static_cast<std::size_t>(static_cast<unsigned char>(b[at + 4])) << 8) +
              static_cast<unsigned char>(b[at + 5]);
    }
    return false;
}

bool readableWithoutAName(const std::string &bytes)
{
    if (hasSignature(bytes))
        return true;
    if (bytes.size() < 4 || bytes[0] != 0 || bytes[3] != 1)
        return false;
    const std::size_t width = static_cast<unsigned char>(bytes[1]);
    const std::size_t height = static_cast<unsigned char>(bytes[2]);
    const std::size_t cells = bytes.size() - 4;
    // For 10 x 3 cells, padded rows take 2 * 3 = 6 bytes and a single run takes (30 + 7) / 8 = 4,
    // so the file must be 10 or 8 bytes long. For widths that are multiples of 8 both sums agree.
    return width > 0 && height > 0 &&
           (cells == (width + 7) / 8 * height || cells == (width * height + 7) / 8);
}

std::string latin1ToUtf8(const std::string &bytes)
{
    std::string text;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // The top two bits go into the first byte and the low six into the second: E8 becomes
            // C3 A8.
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::string mimeTypeOf(const std::string &format)
{
    const struct
    {
        const char *format;
        const char *type;
    } types[] = {
        {"nol", "image/x-nokia-operator-logo"},   {"ngg", "image/x-nokia-group-graphic"},
        {"nlm", "image/x-nokia-logo-manager"},    {"nsl", "image/x-nokia-startup-logo"},
        {"npm", "image/x-nokia-picture-message"}, {"otb", "image/x-nokia-ota-bitmap"},
    };
    // An unknown format gives an empty string, which GeeqieLoad takes to mean that the loader
    // chooses by the bytes.
    for (const auto &known : types)
        if (format == known.format)
            return known.type;
    return "";
}
