// Raw bytes as a picture file under each format's name, through the entry
// that tells the formats apart. The first byte picks the name; the rest is
// the file. A picture whose frames do not match its size, cells without a
// value outside NOL and NGG, a logo whose cells differ from the viewer's
// line, or a failure without its path or reason is a finding.

#include "FailureMessage.h"
#include "FuzzCheck.h"
#include "LogoFile.h"
#include "PictureFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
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

void checkPicture(const lumetta::Picture &picture, const std::string &path)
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
    const lumetta::Result<std::string> line = lumetta::readLogoLine(path);
    check(line.ok() && line.value() == picture.logoLine,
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
    if (!read.ok()) {
        check(read.failure().path == path, "a failure that does not name the file");
        check(!lumetta::failureReason(read.failure()).empty(), "a failure without a reason");
        return 0;
    }
    checkPicture(read.value(), path);
    return 0;
}
