// Every caption of Form1 and frmAbout fits the room its control was designed
// with, in the language the environment asks for: run in English and, as the
// reference, in Italian, at screen ratios of 1 and 2 (see CMakeLists.txt).
// The controls keep their designed sizes; a text that does not fit needs a
// shorter wording.

#include "FileList.h"
#include "Form1.h"
#include "RunLanguage.h"
#include "Translation.h"
#include "frmAbout.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The text as shown: "&" marks the next letter as a mnemonic, "&&" is one.
QString shownText(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

int advance(const QFont &font, const QString &caption)
{
    return QFontMetrics(font).horizontalAdvance(shownText(caption));
}

// The language the run's environment asks for, and that it is the one shown:
// a locale that did not load, or a catalogue not found, would measure the
// Italian texts twice.
class DesignFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bool english = false;
        ASSERT_NO_FATAL_FAILURE(
            checkRunLanguage(LUMETTA_BUILD_LOCALES, "LUMETTA_FIT_LANGUAGE", "Colori", &english));
    }
};

} // namespace

TEST_F(DesignFit, TheMenuTitlesShareOneRowWithinTheWindowsWidth)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    SCOPED_TRACE(form.devicePixelRatioF());
    QMenuBar *bar = form.menuBar();
    const QList<QAction *> titles = bar->actions();
    ASSERT_EQ(titles.size(), 3);
    const int row = bar->actionGeometry(titles.front()).top();
    for (QAction *title : titles) {
        SCOPED_TRACE(title->text().toStdString());
        const QRect place = bar->actionGeometry(title);
        EXPECT_FALSE(place.isEmpty());
        EXPECT_EQ(place.top(), row) << "on a row of its own";
        EXPECT_LT(place.right(), bar->width()) << "beyond the window's edge";
    }
    // Titles that do not fit are hidden behind an extension button.
    for (const QToolButton *more : bar->findChildren<QToolButton *>())
        EXPECT_FALSE(more->isVisible())
            << "titles hidden behind " << more->objectName().toStdString();
    EXPECT_EQ(bar->height(), bar->heightForWidth(bar->width()));
    // 4590 twips, as designed, whatever the language.
    EXPECT_EQ(form.width(), 306);
}

TEST_F(DesignFit, Frame1sTitleEndsBeforeFile1CoversIt)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    SCOPED_TRACE(form.devicePixelRatioF());
    QGroupBox *frame1 = form.frame1();
    QStyleOptionGroupBox option;
    option.initFrom(frame1);
    option.text = frame1->title();
    option.textAlignment = frame1->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame1->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, frame1);
    ASSERT_FALSE(label.isEmpty());
    const QWidget *file1 = form.file1();
    ASSERT_EQ(file1->parentWidget(), frame1->parentWidget());
    EXPECT_LE(frame1->x() + label.left() + advance(frame1->font(), frame1->title()), file1->x())
        << frame1->title().toStdString();
}

TEST_F(DesignFit, TheAboutDialogsLabelsAndButtonsHoldTheirCaptions)
{
    frmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    SCOPED_TRACE(about.devicePixelRatioF());
    EXPECT_EQ(about.size(), QSize(382, 237));

    auto *title = about.findChild<QLabel *>(QStringLiteral("lblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_LE(advance(title->font(), title->text()), title->contentsRect().width())
        << title->text().toStdString();

    for (const char *name : {"cmdOK", "cmdSysInfo"}) {
        auto *button = about.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(advance(button->font(), button->text()), room.width());
    }

    // Wrapped at word boundaries within the label. Where the face has no
    // bold, the label draws its text twice, a pixel apart, with a pixel more
    // between letters: measured so.
    auto *disclaimer = about.findChild<QLabel *>(QStringLiteral("lblDisclaimer"));
    ASSERT_NE(disclaimer, nullptr);
    QFont painted = disclaimer->font();
    QRect room = disclaimer->contentsRect();
    if (painted.bold() && !QFontInfo(painted).bold()) {
        painted.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        room.adjust(0, 0, -1, 0);
    }
    const QRect needed = QFontMetrics(painted).boundingRect(
        QRect(QPoint(), room.size()), int(disclaimer->alignment()) | Qt::TextWordWrap,
        disclaimer->text());
    EXPECT_LE(needed.width(), room.width()) << disclaimer->text().toStdString();
    EXPECT_LE(needed.height(), room.height()) << disclaimer->text().toStdString();
}
