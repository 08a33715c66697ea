#pragma once

#include <QLabel>

// A plain-text label that, when its font is bold but the face has no bold
// (a bitmap font), draws the text twice one pixel apart with one pixel more
// per character, as Windows emboldens such faces.
class SyntheticBoldLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SyntheticBoldLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool overstrikes() const;
};
