// The phones' other picture formats opened in the real window by name and by
// a drop, in the corpus's files that the programs Debian has for them wrote
// (tests/data/corpus): operator and caller-group logos and over-the-air
// bitmaps are drawn from their first frame over what the picture held, cells
// past 72 x 14 left out; start-up logos and picture messages are refused
// with what they are and the picture as it was.

#include "CorpusCase.h"
#include "Drawing.h"
#include "Form1.h"
#include "LogoText.h"
#include "PictureFiles.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;
using lumetta::rgb;

namespace {

const Drawing kRagged = Drawing::random(30, 9, 31);
// Past the logo's 72 x 14 cells both ways.
const Drawing kWide = Drawing::random(100, 20, 33);

// The colour the picture is drawn in before each file: a cell the file does
// not reach keeps it.
constexpr lumetta::Colour kBefore = rgb(255, 0, 0);

// Picture1's cells at the window's zoom, row by row: "B" black (set), "G"
// green (clear), "R" the colour from before, "." any other.
std::string shownCells(Form1 &form)
{
    const QImage image = form.picture1()->grab().toImage();
    const int z = form.viewer().zoomFactor();
    std::string cells;
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c) {
            const QRgb pixel = image.pixel(z * c - 1, z * r - 1) & 0xFFFFFF;
            cells += pixel == 0x000000   ? 'B'
                     : pixel == 0x00FF00 ? 'G'
                     : pixel == 0xFF0000 ? 'R'
                                         : '.';
        }
    return cells;
}

// What Picture1 must show once drawing is drawn over the picture from before.
std::string drawnOverBefore(const Drawing &drawing)
{
    std::string cells;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 72; ++c)
            cells += c >= drawing.width || r >= drawing.height ? 'R'
                     : drawing.set(c, r)                       ? 'B'
                                                               : 'G';
    return cells;
}

// A corpus file's first frame as its manifest gives it.
Drawing firstFrameOf(const std::string &name)
{
    for (const CorpusCase &c : corpus())
        if (c.name == name && !c.frames.empty()) {
            Drawing drawing{c.width, c.height, {}};
            for (int y = 0; y < c.height; ++y) {
                std::string row;
                for (int x = 0; x < c.width; ++x)
                    row +=
                        c.frames[0][static_cast<std::size_t>(y * c.width + x)] == '1' ? '#' : '.';
                drawing.rows.push_back(row);
            }
            return drawing;
        }
    ADD_FAILURE() << name << " is no picture of the corpus";
    return {0, 0, {}};
}

const std::string kAsBefore(72 * 14, 'R');

std::string notShown(const std::string &path, const std::string &what)
{
    return "Impossibile mostrare \"" + path + "\": è " + what +
           "; questa finestra mostra solo i loghi di operatore e di gruppo.";
}

// Form1 started in "start", which holds the picture from before; the files
// to open are written in "files".
struct OtherFormats : ::testing::Test
{
    OtherFormats()
    {
        dir.makeDirectory("start");
        dir.makeDirectory("files");
        dir.write("start/before.nol", logoLine('1'));
        form = shownFormStartedIn(dir.path() / "start");
        EXPECT_TRUE(waitForLists(*form));
    }
    ~OtherFormats() override { closeMessages(); }

    std::string file(const std::string &name) const
    {
        return (dir.path() / "files" / name).string();
    }

    // A corpus file, under a name of its own.
    void copy(const std::string &corpusName, const std::string &name) const
    {
        fs::copy_file(fs::path(LUMETTA_CORPUS_DIR) / corpusName, file(name));
    }

    // Every cell in kBefore, the lists on "start", black on green next.
    void drawBefore()
    {
        closeMessages();
        form->viewer().setColore1piano(kBefore);
        form->openPath((dir.path() / "start" / "before.nol").string());
        ASSERT_TRUE(settled(*form));
        form->viewer().setColore1piano(rgb(0, 0, 0));
        ASSERT_EQ(shownCells(*form), kAsBefore);
    }

    TempDirectory dir;
    std::unique_ptr<Form1> form;
};

} // namespace

TEST_F(OtherFormats, LogosAndBitmapsAreDrawnCellForCellAndOtherPicturesRefusedByNameAndByDrop)
{
    // Written by gammu, ImageMagick and pbmtonokia.
    for (const char *kind : {"operator", "startup", "picture"})
        copy(std::string("gammu-") + kind + ".nlm", std::string(kind) + ".nlm");
    // A logo manager file under any name is told by its signature.
    copy("gammu-caller.nlm", "caller.bin");
    copy("gammu-animation.nlm", "two.nlm");
    copy("gammu.nsl", "start.nsl");
    copy("pbmtonokia.npm", "message.npm");
    copy("imagemagick.otb", "ragged.otb");
    const Drawing face = firstFrameOf("gammu-operator.nlm");
    const Drawing caller = firstFrameOf("gammu-caller.nlm");
    const Drawing animation = firstFrameOf("gammu-animation.nlm");
    const Drawing overTheAir = firstFrameOf("imagemagick.otb");
    dir.write("files/wide.otb", otb(kWide, true));
    // No signature: only its name makes a bitmap of it, and a drop of an
    // empty one is taken by that name, for its message.
    dir.write("files/bitmap.bin", otb(kRagged, true));
    dir.write("files/empty.otb");
    // An IFF picture, whose FORM is no start-up logo's, and a text.
    dir.write("files/picture.iff",
              std::string("FORM\0\0\0\x22ILBMBMHD\0\0\0\x14", 20) + std::string(20, '\x01'));
    dir.write("files/notes.txt", "not a logo");

    const std::string unknown = "\": il contenuto non è in nessun formato di logo conosciuto.";
    struct Row
    {
        std::string name;
        // The drawing its first frame must show, or nullptr when it is refused.
        const Drawing *drawn;
        // The message a refusal by name gives.
        std::string message;
        // A drop of it is refused without a message, as anything that is no
        // picture.
        bool dropIgnored;
    };
    const Row rows[] = {
        {"operator.nlm", &face, "", false},
        {"caller.bin", &caller, "", false},
        {"two.nlm", &animation, "", false},
        {"ragged.otb", &overTheAir, "", false},
        {"wide.otb", &kWide, "", false},
        {"startup.nlm", nullptr,
         notShown(file("startup.nlm"), "un logo di accensione di 84\u00A0×\u00A048 punti"), false},
        {"picture.nlm", nullptr,
         notShown(file("picture.nlm"), "un'immagine da messaggio di 72\u00A0×\u00A028 punti"),
         false},
        {"start.nsl", nullptr,
         notShown(file("start.nsl"), "un logo di accensione di 84\u00A0×\u00A048 punti"), false},
        {"message.npm", nullptr,
         notShown(file("message.npm"), "un messaggio con immagine di 9\u00A0×\u00A07 punti"),
         false},
        {"empty.otb", nullptr,
         "Impossibile leggere il logo \"" + file("empty.otb") + "\": il file è vuoto.", false},
        {"bitmap.bin", nullptr, "Impossibile leggere il logo \"" + file("bitmap.bin") + unknown,
         true},
        {"picture.iff", nullptr, "Impossibile leggere il logo \"" + file("picture.iff") + unknown,
         true},
        {"notes.txt", nullptr, "Impossibile leggere il logo \"" + file("notes.txt") + unknown,
         true},
    };
    const std::string start = (dir.path() / "start").string();
    const std::string files = (dir.path() / "files").string();
    for (const Row &row : rows) {
        for (const bool dropped : {false, true}) {
            SCOPED_TRACE(row.name + (dropped ? " dropped" : " by name"));
            drawBefore();
            const std::string lineBefore = form->viewer().text1();
            if (dropped)
                ASSERT_EQ(dragAndDrop(form.get(), fileUri(file(row.name))), Drag::Taken);
            else
                form->openPath(file(row.name));
            const bool ignored = dropped && row.dropIgnored;
            if (!row.drawn && !ignored) {
                ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }, 10000));
            }
            ASSERT_TRUE(settled(*form));

            EXPECT_EQ(form->dir1()->path(), ignored ? start : files);
            const QList<QMessageBox *> boxes = openMessages();
            if (row.drawn || ignored) {
                EXPECT_TRUE(boxes.isEmpty());
            } else {
                ASSERT_EQ(boxes.size(), 1);
                EXPECT_EQ(boxes.front()->text().toStdString(), row.message);
            }
            EXPECT_EQ(shownCells(*form), row.drawn ? drawnOverBefore(*row.drawn) : kAsBefore);
            if (!row.drawn) {
                EXPECT_EQ(form->viewer().text1(), lineBefore);
            }
        }
    }
}
