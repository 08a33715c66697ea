#include "Drawing.h"
#include "PictureFile.h"
#include "PictureFiles.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumetta;

namespace {

// Each format at the size its phones show, with every cell set or clear at
// random, as a phone suite or converter writes it.
std::string pictureFile(const std::string &name)
{
    const Drawing logo = Drawing::random(72, 14, 1);
    if (name == "logo.nol" || name == "logo.ngg") {
        const bool nol = name == "logo.nol";
        std::string bytes(nol ? std::string("NOL\0\1\0\xF4\0\5\0\x48\0\x0E\0\1\0\1\0\0\0", 20)
                              : std::string("NGG\0\1\0\x48\0\x0E\0\1\0\1\0\0\0", 16));
        for (const std::string &row : logo.rows)
            for (const char c : row)
                bytes += c == '#' ? '1' : '0';
        return bytes;
    }
    if (name == "logo.nlm")
        return nlm(0, {logo});
    if (name == "start.nsl")
        return nsl(Drawing::random(84, 48, 2).columns());
    if (name == "message.npm")
        return npm("Buon compleanno!", Drawing::random(72, 28, 3));
    return otb(logo, true);
}

// The limit: opening the file, the fstat that a correct reader needs to
// refuse FIFOs and devices, reading all its bytes and closing it.
void bareRead(const char *path, std::vector<char> &buffer)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat info;
    benchmark::DoNotOptimize(::fstat(fd, &info));
    benchmark::DoNotOptimize(info);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
    benchmark::DoNotOptimize(buffer);
}

void readPictureOf(benchmark::State &state, const char *name)
{
    const TempDirectory dir;
    const std::string bytes = pictureFile(name);
    const std::string path = dir.write(name, bytes).string();
    if (!readPicture(path).ok()) {
        state.SkipWithError("the picture file does not read");
        return;
    }
    std::vector<char> buffer(bytes.size());
    bench::timeSideBySide(
        state, 16, 1.15,
        [&] {
            Result<Picture> read = readPicture(path);
            benchmark::DoNotOptimize(read);
        },
        [&] { bareRead(path.c_str(), buffer); });
}

} // namespace

BENCHMARK_CAPTURE(readPictureOf, nol, "logo.nol")->Name("read_picture/nol");
BENCHMARK_CAPTURE(readPictureOf, ngg, "logo.ngg")->Name("read_picture/ngg");
BENCHMARK_CAPTURE(readPictureOf, nlm, "logo.nlm")->Name("read_picture/nlm");
BENCHMARK_CAPTURE(readPictureOf, nsl, "start.nsl")->Name("read_picture/nsl");
BENCHMARK_CAPTURE(readPictureOf, npm, "message.npm")->Name("read_picture/npm");
BENCHMARK_CAPTURE(readPictureOf, otb, "logo.otb")->Name("read_picture/otb");
