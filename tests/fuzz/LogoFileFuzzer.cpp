// Raw bytes as a logo file, through the viewer's load action and its draw onto
// an in-memory Picture1, at every zoom factor. Any plotted point outside the
// raster, a failed load that changed the picture or the logo line, or a line a
// text box could not hold is a finding.

#include "FailureMessage.h"
#include "FuzzCheck.h"
#include "LogoLine.h"
#include "MemoryPicture.h"
#include "Viewer.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The file the load action reads, rewritten for each input. It lives in
// memory with no name on any file system, so nothing is left behind however a
// run ends; the load action opens it again through /proc.
class ScratchFile
{
public:
    ScratchFile() : fd(::memfd_create("fuzz.nol", MFD_CLOEXEC))
    {
        check(fd >= 0, "cannot make the scratch file");
        name = std::to_string(fd);
    }
    ~ScratchFile() { ::close(fd); }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    void write(const std::uint8_t *data, std::size_t size) const
    {
        check(::ftruncate(fd, 0) == 0, "cannot empty the scratch file");
        off_t offset = 0;
        while (size > 0) {
            const ssize_t n = ::pwrite(fd, data, size, offset);
            check(n > 0, "cannot write the scratch file");
            data += n;
            offset += n;
            size -= static_cast<std::size_t>(n);
        }
    }

    const std::string directory = "/proc/self/fd";
    std::string name;

private:
    int fd;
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
    const std::string lineBefore = viewer.text1();
    const std::vector<lumetta::Colour> pixelsBefore = picture.pixels;

    const lumetta::Result<void> result = viewer.load(file.directory, file.name);
    if (!result.ok()) {
        check(!lumetta::failureReason(result.failure()).empty(), "a failed load gave no reason");
        check(viewer.text1() == lineBefore, "a failed load changed the logo line");
        check(picture.pixels == pixelsBefore, "a failed load changed the picture");
        return 0;
    }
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
