#include "PictureTooltip.h"

#include "DisplayName.h"
#include "EscapedName.h"
#include "PictureFacts.h"
#include "Translation.h"

#include <QEvent>
#include <QWidget>

PictureTooltip::PictureTooltip(QWidget &picture, const lumetta::NetworkLookup &lookup)
    : QObject(&picture), picture(picture), lookup(lookup)
{
    picture.installEventFilter(this);
}

void PictureTooltip::show(std::string fileName, lumetta::Picture header)
{
    untold = Shown{std::move(fileName), std::move(header)};
    // No tooltip of the file shown before may stand for this one.
    picture.setToolTip(QString());
    picture.setAccessibleDescription(QString());
}

bool PictureTooltip::eventFilter(QObject *watched, QEvent *event)
{
    // The widget itself then shows the tooltip set, or none before any file.
    if (watched == &picture && event->type() == QEvent::ToolTip && untold)
        make();
    return false;
}

void PictureTooltip::make()
{
    const lumetta::PictureFacts facts = lumetta::PictureFacts::of(untold->header, lookup);
    QStringList lines{displayName(untold->fileName)};
    for (const lumetta::FactLine &line : facts.lines()) {
        const std::string shown =
            // TRANSLATORS: one line of the picture's tooltip: what it tells
            // ("rete") and what the file says of it ("222 01, TIM").
            lumetta::sentence("%1$s: %2$s", {line.label, lumetta::escapedName(line.value)});
        lines.append(QString::fromStdString(shown));
    }
    untold.reset();
    // Rich text, each line kept whole: a name or a value that looks like
    // markup is escaped and shows as itself.
    QStringList escaped;
    for (const QString &line : lines)
        escaped.append(line.toHtmlEscaped());
    picture.setToolTip(QStringLiteral("<p style=\"white-space:pre\">") +
                       escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
    picture.setAccessibleDescription(lines.join(u'\n'));
}
