#pragma once

#include "Picture.h"

#include <QObject>
#include <optional>
#include <string>

class QWidget;

namespace lumetta {
class NetworkLookup;
}

// The tooltip of Picture1: the shown file's name, then its facts in the
// user's language, one a line. The facts, and with them the network
// databases' read, wait for the first time the tooltip is asked for: a
// logo's first drawing never pays for them. Made once for each shown file,
// then kept as the widget's tooltip and accessible description.
class PictureTooltip : public QObject
{
    Q_OBJECT

public:
    PictureTooltip(QWidget &picture, const lumetta::NetworkLookup &lookup);

    // The file now shown: its name as the system's bytes, and its header.
    void show(std::string fileName, lumetta::Picture header);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Shown
    {
        std::string fileName;
        lumetta::Picture header;
    };

    void make();

    QWidget &picture;
    const lumetta::NetworkLookup &lookup;
    // What is shown and not yet told; nothing once told, or before any file.
    std::optional<Shown> untold;
};
