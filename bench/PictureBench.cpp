#include "BareRead.h"
#include "Drawing.h"
#include "PictureFile.h"
#include "PictureFiles.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <string>
#include <vector>

using namespace lumetta;

namespace {

// Each format at the size its phones show, with every cell set or clear at
// random, as a phone suite or converter writes it.
std::string pictureFile(const std::string &name)
{
    const Drawing logo = Drawing::random(72, 14, 1);
    if (name == "logo.nol" || name == "logo.ngg")
        return logoContainer(name == "logo.nol", logo);
    if (name == "logo.nlm")
        return nlm(0, {logo});
    if (name == "start.nsl")
        return nsl(Drawing::random(84, 48, 2).columns());
    if (name == "message.npm")
        return npm("Buon compleanno!", Drawing::random(72, 28, 3));
    return otb(logo, true);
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
        state, 16, bench::kReadTarget,
        [&] {
            Result<Picture> read = readPicture(path);
            benchmark::DoNotOptimize(read);
        },
        [&] { lumetta::bench::bareRead(path.c_str(), buffer); });
}

} // namespace

BENCHMARK_CAPTURE(readPictureOf, nol, "logo.nol")->Name("read_picture/nol");
BENCHMARK_CAPTURE(readPictureOf, ngg, "logo.ngg")->Name("read_picture/ngg");
BENCHMARK_CAPTURE(readPictureOf, nlm, "logo.nlm")->Name("read_picture/nlm");
BENCHMARK_CAPTURE(readPictureOf, nsl, "start.nsl")->Name("read_picture/nsl");
BENCHMARK_CAPTURE(readPictureOf, npm, "message.npm")->Name("read_picture/npm");
BENCHMARK_CAPTURE(readPictureOf, otb, "logo.otb")->Name("read_picture/otb");
