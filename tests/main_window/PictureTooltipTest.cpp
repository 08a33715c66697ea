// Picture1's tooltip: the shown file's name and facts in the language the
// environment asks for (run in Italian and in English, see CMakeLists.txt),
// the network databases read only when the tooltip is first asked for.

#include "Drawing.h"
#include "Form1.h"
#include "NetworkLookup.h"
#include "PictureFiles.h"
#include "RasterPictureBox.h"
#include "RunLanguage.h"
#include "TempDirectory.h"
#include "Translation.h"
#include "WindowHelpers.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

// A line as its text, where a failure shows it.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const std::string kSamples = LUMETTA_SAMPLES_DIR;

// The words of each language: the lumetta catalogue's, and the country's name
// as iso-codes' catalogue gives it.
struct Words
{
    const char *format, *kind, *size, *frames, *network, *country;
    const char *operatorLogo, *callerGroupLogo, *also, *italy;
};

const Words kItalian{"formato", "tipo",  "dimensione",        "immagini",
                     "rete",    "paese", "logo di operatore", "logo di gruppo",
                     "anche",   "Italia"};
const Words kEnglish{"format",  "kind",    "size",          "frames",
                     "network", "country", "operator logo", "caller-group logo",
                     "also",    "Italy"};

QString fact(const char *label, const std::string &value)
{
    return QString::fromUtf8(label) + QStringLiteral(": ") + QString::fromStdString(value);
}

// What the tooltip shows, a line a row, as a reader sees it: markup read,
// entities resolved.
QStringList shownLines(const QString &tooltip)
{
    QTextDocument document;
    document.setHtml(tooltip);
    QString text = document.toRawText();
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text.split(u'\n', Qt::SkipEmptyParts);
}

class Picture1Tooltip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bool english = false;
        ASSERT_NO_FATAL_FAILURE(
            checkRunLanguage(LUMETTA_BUILD_LOCALES, "LUMETTA_TOOLTIP_LANGUAGE", "rete", &english));
        words = english ? &kEnglish : &kItalian;
        form.show();
        // No tooltip of an earlier test stands on screen.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000));
    }

    ~Picture1Tooltip() override { closeMessages(); }

    // The databases where the window's look-up finds them, from now on.
    void installDatabases()
    {
        fs::copy_file(LUMETTA_SERVICE_PROVIDERS_FILE, databases.path() / "providers.xml");
        fs::copy_file(LUMETTA_COUNTRIES_FILE, databases.path() / "countries.json");
    }

    // The pointer rests on Picture1: the lines of the tooltip shown, none
    // when none is.
    QStringList hover()
    {
        RasterPictureBox *picture = form.picture1();
        const QPoint at(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &help);
        if (!help.isAccepted()) {
            EXPECT_FALSE(QToolTip::isVisible());
            return {};
        }
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), picture->toolTip());
        const QStringList lines = shownLines(QToolTip::text());
        // The same lines for assistive technologies.
        EXPECT_EQ(picture->accessibleDescription(), lines.join(u'\n'));
        return lines;
    }

    QStringList faroLines() const
    {
        return {QStringLiteral("faro.nol"),
                fact(words->format, "NOL"),
                fact(words->kind, words->operatorLogo),
                fact(words->size, "72\u00A0×\u00A014"),
                fact(words->frames, "1"),
                fact(words->network,
                     std::string("222 01, TIM (") + words->also + " CoopVoce, Tiscali)"),
                fact(words->country, words->italy)};
    }

    TempDirectory dir;
    TempDirectory databases;
    const lumetta::NetworkLookup lookup{{(databases.path() / "providers.xml").string(),
                                         (databases.path() / "countries.json").string()}};
    Form1 form{lookup};
    const Words *words = nullptr;
};

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

TEST_F(Picture1Tooltip, NoneBeforeAFileIsShown)
{
    EXPECT_EQ(hover(), QStringList());
    EXPECT_EQ(form.picture1()->toolTip(), QString());
}

TEST_F(Picture1Tooltip, AnOperatorLogoNamesItsNetworkAndCountryReadOnlyWhenAskedFor)
{
    ASSERT_TRUE(loadAndWait(form, kSamples, "faro.nol"));
    // The databases were not there when the logo was read and drawn: had the
    // load looked the code up, the look-up would hold no names.
    EXPECT_EQ(form.picture1()->toolTip(), QString());
    installDatabases();

    EXPECT_EQ(hover(), faroLines());
    // Asked again, the same.
    EXPECT_EQ(hover(), faroLines());
}

TEST_F(Picture1Tooltip, AFailedLoadKeepsTheShownFilesTooltip)
{
    installDatabases();
    dir.makeDirectory("d.nol");
    for (const bool hoveredBefore : {true, false}) {
        SCOPED_TRACE(hoveredBefore);
        ASSERT_TRUE(loadAndWait(form, kSamples, "faro.nol"));
        if (hoveredBefore) {
            EXPECT_EQ(hover(), faroLines());
        }
        EXPECT_FALSE(loadAndWait(form, dir.native(), "d.nol"));
        EXPECT_EQ(openMessages().size(), 1);
        closeMessages();
        EXPECT_EQ(hover(), faroLines());
    }
}

TEST_F(Picture1Tooltip, EachShownFileTellsItsOwnFacts)
{
    installDatabases();
    const std::string amici = fileBytes(kSamples + "/amici.ngg");
    std::vector<Drawing> frames;
    for (unsigned seed = 1; seed <= 3; ++seed)
        frames.push_back(Drawing::random(72, 14, seed));
    dir.write("amici.ngg", amici);
    // A name that looks like markup, with a control in it, shows as itself.
    dir.write("<b>a\t&amp;.ngg", amici);
    dir.write("tre.nlm", nlm(1, frames));
    const QStringList group{fact(words->format, "NGG"), fact(words->kind, words->callerGroupLogo),
                            fact(words->size, "72\u00A0×\u00A014"), fact(words->frames, "1")};
    const struct
    {
        const char *file;
        QStringList lines;
    } cases[] = {
        // A caller-group logo has no network.
        {"amici.ngg", QStringList{QStringLiteral("amici.ngg")} + group},
        {"<b>a\t&amp;.ngg", QStringList{QStringLiteral("<b>a\\t&amp;.ngg")} + group},
        {"tre.nlm",
         {QStringLiteral("tre.nlm"), fact(words->format, "NLM"),
          fact(words->kind, words->callerGroupLogo), fact(words->size, "72\u00A0×\u00A014"),
          fact(words->frames, "3")}},
    };
    // Each after an operator logo's tooltip, which must not stay for it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(loadAndWait(form, kSamples, "faro.nol"));
        EXPECT_EQ(hover(), faroLines());
        ASSERT_TRUE(loadAndWait(form, dir.native(), c.file));
        EXPECT_EQ(form.picture1()->toolTip(), QString());
        EXPECT_EQ(form.picture1()->accessibleDescription(), QString());
        EXPECT_EQ(hover(), c.lines);
    }
}
