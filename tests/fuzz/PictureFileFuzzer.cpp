// Raw bytes as a picture file under each format's name, through the entry
// that tells the formats apart and the one that reads only the first frame.
// The first byte picks the name; the rest is the file. A picture whose
// frames do not match its size, cells without a value outside NOL and NGG, a
// logo whose cells or line differ from what the README's rules give, a
// first frame that is not the picture's, or a failure without its path or
// reason is a finding.

#include "ExpectedLogo.h"
#include "FailureMessage.h"
#include "FuzzCheck.h"
#include "PictureFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char *kNames[] = {"x.nol", "x.ngg", "x.nlm", "x.nsl", "x.npm", "x.otb", "x.dat"};

// A folder of this process's own for the scratch files, removed at the end
// of a run that ends normally.
class ScratchFolder
{
public:
    ScratchFolder()
        : root(std::filesystem::temp_directory_path() /
               ("lumetta-fuzz-picture-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::string write(const char *name, const std::uint8_t *data, std::size_t size) const
    {
        const std::string path = (root / name).string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        check(file.good(), "cannot write the scratch file");
        return path;
    }

private:
    std::filesystem::path root;
};

bool isLogo(lumetta::PictureFormat format)
{
    return format == lumetta::PictureFormat::Nol || format == lumetta::PictureFormat::Ngg;
}

void checkPicture(const lumetta::Picture &picture, std::string_view file)
{
    check(picture.width > 0 && picture.height > 0, "a picture without a size");
    check(picture.frameCount >= 1 && picture.frameCount <= 256, "no frames, or too many");
    check(picture.cells.size() == picture.frameCount * picture.cellsPerFrame(),
          "frames of another size than the picture");
    if (!isLogo(picture.format))
        for (const lumetta::CellValue cell : picture.cells)
            check(cell != lumetta::CellValue::None, "a cell without a value outside NOL and NGG");
    if (!isLogo(picture.format))
        return;
    const std::optional<ExpectedLogo> expected = expectedLogo(file);
    check(expected.has_value(), "a logo the viewer refuses");
    check(picture.cells == expected->cells, "a logo whose cells the viewer shows otherwise");
    check(!expected->textLine || *expected->textLine == picture.logoLine,
          "a logo whose line the viewer reads otherwise");
    for (int row = 1; row <= lumetta::kLogoRows; ++row)
        for (int column = 1; column <= lumetta::kLogoColumns; ++column)
            check(picture.cell(0, column - 1, row - 1) ==
                      lumetta::cellValue(picture.logoLine, column, row),
                  "a logo cell that differs from its line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScratchFolder folder;
    if (size == 0)
        return 0;
    const char *name = kNames[data[0] % std::size(kNames)];
    const std::string path = folder.write(name, data + 1, size - 1);

    const lumetta::Result<lumetta::Picture> read = lumetta::readPicture(path);
    const lumetta::Result<lumetta::Picture> first = lumetta::readFirstFrame(path);
    check(first.ok() == read.ok(),
          "the first frame read where the picture is not, or not where it is");
    if (!read.ok()) {
        check(read.failure().path == path, "a failure that does not name the file");
        check(!lumetta::failureReason(read.failure()).empty(), "a failure without a reason");
        check(first.failure().kind == read.failure().kind &&
                  first.failure().path == read.failure().path,
              "the first frame refused otherwise than the picture");
        return 0;
    }
    const lumetta::Picture &picture = read.value();
    checkPicture(picture, std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1));
    const lumetta::Picture &one = first.value();
    check(one.frameCount == 1 && one.format == picture.format && one.kind == picture.kind &&
              one.width == picture.width && one.height == picture.height &&
              one.networkCode == picture.networkCode && one.text == picture.text &&
              one.logoLine == picture.logoLine,
          "a first frame of another picture");
    check(std::ranges::equal(one.frame(0), picture.frame(0)), "a first frame of other cells");
    return 0;
}
