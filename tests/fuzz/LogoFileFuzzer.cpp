// Raw bytes as a logo file, through the viewer's load action and its draw onto
// an in-memory Picture1, at every zoom factor. Any plotted point outside the
// raster, a failed load that changed the picture or the logo line, or a line a
// text box could not hold is a finding.

#include "FuzzCheck.h"
#include "LogoLine.h"
#include "MemoryPicture.h"
#include "Viewer.h"

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The file the load action reads, rewritten for each input; in memory where
// the system has a RAM file system, so that the disk is never the bottleneck.
class ScratchFile
{
public:
    ScratchFile()
    {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        pattern += "/lumetta-fuzz-XXXXXX";
        check(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch directory");
        directory = pattern;
    }
    ~ScratchFile()
    {
        ::unlink((directory + "/" + name).c_str());
        ::rmdir(directory.c_str());
    }

    void write(const std::uint8_t *data, std::size_t size) const
    {
        const int fd = ::open((directory + "/" + name).c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        check(fd >= 0, "cannot write the scratch file");
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            check(n > 0, "cannot write the scratch file");
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    std::string directory;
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
    const std::string lineBefore = viewer.text1();
    const std::vector<lumetta::Colour> pixelsBefore = picture.pixels;

    const lumetta::Viewer::LoadResult result = viewer.load(file.directory, file.name);
    if (!result.ok) {
        check(!result.message.empty(), "a failed load gave no message");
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
