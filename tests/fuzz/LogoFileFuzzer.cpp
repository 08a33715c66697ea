// Raw bytes as a logo file, through the window's load (the read, then the
// line shown) and its draw onto an in-memory Picture1, at every zoom factor.
// Any plotted point outside the raster, a failure without a reason, or a
// line a text box could not hold is a finding.

#include "FailureMessage.h"
#include "FuzzCheck.h"
#include "LogoLine.h"
#include "MemoryPicture.h"
#include "Viewer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The file the load action reads, rewritten for each input, in a folder of
// this process's own removed at the end of a run that ends normally. Its name
// is an operator logo's, so that the text layout is read; the other formats
// are told by their content whatever the name.
class ScratchFile
{
public:
    ScratchFile()
        : directory((std::filesystem::temp_directory_path() /
                     ("lumetta-fuzz-logo-" + std::to_string(::getpid())))
                        .string())
    {
        std::filesystem::create_directories(directory);
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    void write(const std::uint8_t *data, std::size_t size) const
    {
        std::ofstream file(directory + "/" + name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        check(file.good(), "cannot write the scratch file");
    }

    const std::string directory;
    const std::string name = "fuzz.nol";
};

constexpr lumetta::Colour kForeground = lumetta::rgb(255, 0, 0);
constexpr lumetta::Colour kBackground = lumetta::rgb(0, 255, 0);

bool onlyDrawingColours(const MemoryPicture &picture)
{
    for (const lumetta::Colour c : picture.pixels)
        if (c != kForeground && c != kBackground && c != MemoryPicture::kBackground)
            return false;
    return true;
}

void checkDrawing(const MemoryPicture &picture)
{
    check(picture.pixelsOutside == 0, "a dot was plotted outside the raster");
    check(onlyDrawingColours(picture), "a pixel has a colour that was never chosen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScratchFile file;
    file.write(data, size);

    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();
    viewer.setColore1piano(kForeground);
    viewer.setColoreSfondo(kBackground);
    viewer.setText1(std::string(lumetta::kLogoLineUsefulLength, '0'));
    viewer.draw();

    lumetta::Result<std::string> read = lumetta::Viewer::readLogo(file.directory, file.name);
    if (!read.ok()) {
        check(!lumetta::failureReason(read.failure()).empty(), "a failed load gave no reason");
        return 0;
    }
    viewer.showLogo(std::move(read).value());
    check(viewer.text1().find_first_of(std::string("\r\0", 2)) == std::string::npos,
          "the logo line holds a CR or a NUL");
    checkDrawing(picture);

    const std::vector<lumetta::Colour> drawn = picture.pixels;
    viewer.draw();
    check(picture.pixels == drawn, "drawing the same line again changed the picture");

    for (const int zoom : {1, 2, 4}) {
        viewer.setZoomFactor(zoom);
        checkDrawing(picture);
    }
    return 0;
}
