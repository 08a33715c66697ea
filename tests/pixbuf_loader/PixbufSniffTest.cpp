// gdk_pixbuf_new_from_file asks the MIME database for the type of a file's
// first bytes before it looks at the name, and takes a certain answer: a
// picture the readers read must come to our loaders even where one of the
// system's types also fits its bytes (IFF by FORM, TGA by its second and
// third bytes), and the system's files must keep the types they have. With
// the staged database before the system's (an install under /usr/local),
// after it, and merged with it into one (the package's install).

#include "PictureFiles.h"
#include "PixbufClient.h"
#include "TempDirectory.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

struct Layout
{
    const char *name;
    std::vector<std::string> dirs;
};

std::vector<Layout> layouts()
{
    const std::string stage = LUMETTA_PIXBUF_STAGE;
    return {
        {"OursBeforeTheSystems", {stage + "/usr/share/mime", "/usr/share/mime"}},
        {"OursAfterTheSystems", {"/usr/share/mime", stage + "/usr/share/mime"}},
        {"OneDatabase", {stage + "/merged/mime"}},
    };
}

void useMimeDirs(const std::vector<std::string> &dirs)
{
    std::vector<const gchar *> list;
    for (const std::string &dir : dirs)
        list.push_back(dir.c_str());
    list.push_back(nullptr);
    g_content_type_set_mime_dirs(list.data());
}

// The type gdk-pixbuf first asks for: the bytes alone, as many as it reads.
std::string typeOfBytes(const std::string &bytes)
{
    gchar *type = g_content_type_guess(nullptr, reinterpret_cast<const guchar *>(bytes.data()),
                                       std::min<std::size_t>(bytes.size(), 4096), nullptr);
    std::string guessed = type;
    g_free(type);
    return guessed;
}

std::string testData(const std::string &name)
{
    std::ifstream in(std::string(LUMETTA_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the system's database alone makes of the bytes: GIO's own tool on a
// file whose name no glob matches, which it types by the bytes. A process of
// its own, since GIO does not let go of a database it has read.
std::string systemTypeOf(const std::string &bytes)
{
    const TempDirectory dir;
    const std::string file = dir.write("bytes", bytes).string();
    const std::string line = "XDG_DATA_DIRS=/usr/share XDG_DATA_HOME='" + dir.native() +
                             "/home' GIO_USE_VFS=local '" + LUMETTA_GIO +
                             "' info -a standard::content-type '" + file + "'";
    FILE *output = popen(line.c_str(), "r");
    if (output == nullptr)
        return "no gio";
    std::string told;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr)
        told += buffer;
    pclose(output);
    const std::string key = "standard::content-type: ";
    const std::size_t at = told.find(key);
    return at == std::string::npos
               ? told
               : told.substr(at + key.size(), told.find('\n', at) - at - key.size());
}

// The picture the loader named by the MIME type makes of the bytes, which no
// database is asked for.
GdkPixbuf *namedPixbuf(const std::string &mimeType, const std::string &bytes)
{
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_mime_type(mimeType.c_str(), nullptr);
    if (loader == nullptr)
        return nullptr;
    const bool read =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(bytes.data()),
                                bytes.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf *pixbuf = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr)
        g_object_ref(pixbuf);
    g_object_unref(loader);
    return pixbuf;
}

bool samePixels(GdkPixbuf *a, GdkPixbuf *b)
{
    if (a == nullptr || b == nullptr || gdk_pixbuf_get_width(a) != gdk_pixbuf_get_width(b) ||
        gdk_pixbuf_get_height(a) != gdk_pixbuf_get_height(b))
        return false;
    GBytes *pixelsA = gdk_pixbuf_read_pixel_bytes(a);
    GBytes *pixelsB = gdk_pixbuf_read_pixel_bytes(b);
    const bool same = g_bytes_equal(pixelsA, pixelsB);
    g_bytes_unref(pixelsA);
    g_bytes_unref(pixelsB);
    return same;
}

class PixbufSniff : public ::testing::TestWithParam<std::size_t>
{
protected:
    static void SetUpTestSuite() { useStagedLoaders(); }
    void SetUp() override { useMimeDirs(layouts()[GetParam()].dirs); }
    void TearDown() override { g_content_type_set_mime_dirs(nullptr); }
};

const std::string kStartUp = "image/x-nokia-startup-logo";
const std::string kBitmap = "image/x-nokia-ota-bitmap";

} // namespace

TEST_P(PixbufSniff, OurPicturesComeToOurLoadersByTheirBytes)
{
    struct Case
    {
        const char *what;
        std::string name;
        std::string bytes;
        std::string mimeType;
        int width;
        int height;
    };
    const Drawing column = Drawing::random(1, 9, 51);
    const Drawing screen = Drawing::random(84, 48, 52);
    const Case cases[] = {
        // Version, model, port and comment chunks before the picture's.
        {"a start-up logo whose picture starts at byte 260", "start.nsl",
         testData("startup-logo-picture-past-byte-255.nsl"), kStartUp, 84, 48},
        {"a start-up logo's picture first, as gammu writes it", "first.nsl", nsl(screen.columns()),
         kStartUp, 84, 48},
        {"a start-up logo after a chunk as long as the readers take there", "long.nsl",
         nsl(screen.columns(), chunk("COMM", std::string(504, 'c'))), kStartUp, 84, 48},
        // 00 01 01 01 80: TGA's guess for "01 01" at byte 1.
        {"ImageMagick's one-cell bitmap", "cell.otb",
         testData("ota-bitmap-one-cell-imagemagick.otb"), kBitmap, 1, 1},
        // 00 01 09 01: TGA's guess for "01 09" at byte 1.
        {"a bitmap one cell wide, nine high", "column.otb", otb(column, true), kBitmap, 1, 9},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(typeOfBytes(c.bytes), c.mimeType);
        const std::string file = dir.write(c.name, c.bytes).string();
        GError *error = nullptr;
        GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(file.c_str(), &error);
        if (pixbuf == nullptr) {
            ADD_FAILURE() << takeError(error);
            continue;
        }
        EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), c.width);
        EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), c.height);
        GdkPixbuf *named = namedPixbuf(c.mimeType, c.bytes);
        EXPECT_TRUE(samePixels(pixbuf, named)) << "not the picture the named loader makes";
        g_object_unref(pixbuf);
        if (named != nullptr)
            g_object_unref(named);
    }
    // The bitmap's one cell is set: black, as the PBM ImageMagick was given.
    GdkPixbuf *cell = namedPixbuf(kBitmap, testData("ota-bitmap-one-cell-imagemagick.otb"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(cell), 1);
    EXPECT_EQ(gdk_pixbuf_get_height(cell), 1);
    EXPECT_FALSE(gdk_pixbuf_get_has_alpha(cell)) << "every cell has a value";
    const guchar *pixel = gdk_pixbuf_read_pixels(cell);
    EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2]}), (std::array<guchar, 3>{0, 0, 0}));
    g_object_unref(cell);
}

// As the system's database alone types each, ours beside it or not.
TEST_P(PixbufSniff, TheSystemsFilesKeepTheirTypes)
{
    const std::string iffHeader = "FORM" + byte(0) + byte(0);
    const std::vector<std::pair<const char *, std::string>> files = {
        {"an IFF picture",
         std::string("FORM\0\0\0\x24ILBMBMHD\0\0\0\x14\0\1\0\1\0\0\0\0\1\0\0\0\0\0\1\1\0\1\0\1",
                     40)},
        {"an AIFF sound", iffHeader + bigEndian16(30) + "AIFFCOMM" + std::string(22, '\0')},
        {"an 8SVX sound", iffHeader + bigEndian16(20) + "8SVXVHDR" + std::string(12, '\0')},
        {"an IFF type the database does not know",
         iffHeader + bigEndian16(20) + "FTXTCHRS" + std::string(12, 'a')},
        // As a start-up logo it would hold a chunk longer than suites write.
        {"FORM, then a chunk of 600 bytes", "FORM" + bigEndian16(1110) +
                                                chunk("COMM", std::string(600, 'c')) +
                                                chunk("NSLD", std::string(504, '\0'))},
        {"a colour-mapped TGA",
         std::string("\0\1\1\0\0\2\0\x18\0\0\0\0\1\0\1\0\x08\0", 18) + std::string(7, '\0')},
        {"a true-colour TGA",
         std::string("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0", 18) + std::string(3, '\0')},
        // ImageMagick's header for a width over 255, which the readers refuse.
        {"an over-the-air bitmap of two-byte sizes",
         std::string("\x10\x01\x2c\0\2\1", 6) + std::string(76, '\xFF')},
        // A big-endian 1 first: a Finder's .DS_Store, an H.264 stream.
        {"a file that starts 00 00 00 01", std::string("\0\0\0\1Bud1\0\0\x10\0", 12)},
        {"a text that starts with a logo's letters", "NOL is the operator logo format.\n"},
    };
    ASSERT_NE(std::string(LUMETTA_GIO), "") << "libglib2.0-bin is a test package";
    for (const auto &[what, bytes] : files)
        EXPECT_EQ(typeOfBytes(bytes), systemTypeOf(bytes)) << what;
}

INSTANTIATE_TEST_SUITE_P(Databases, PixbufSniff, ::testing::Range<std::size_t>(0, 3),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return std::string(layouts()[info.param].name);
                         });
