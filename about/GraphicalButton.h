#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button with a picture behind its caption, centred and cut off at the
// button's edge.
class GraphicalButton : public QPushButton
{
    Q_OBJECT

public:
    GraphicalButton(const QString &caption, const QPixmap &picture, QWidget *parent = nullptr);

    const QPixmap &picture() const { return face; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap face;
};
