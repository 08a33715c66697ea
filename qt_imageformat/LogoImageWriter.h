#pragma once

#include "Picture.h"

#include <QByteArray>
#include <QImageIOHandler>
#include <QString>

// Writes one picture in a format the core reads to the handler's device,
// for QImageWriter: a pixel at least half opaque and darker than the middle
// grey is a set cell, any other clear, as lumetta-convert thresholds by
// default. The sub-type gives an NLM's kind (or the image text "Kind"); the
// image texts "NetworkCode" and "Text" an operator logo's network code and a
// picture message's text.
class LogoImageWriter : public QImageIOHandler
{
public:
    explicit LogoImageWriter(lumetta::PictureFormat format) : format(format) {}

    bool canRead() const override { return false; }
    bool read(QImage *) override { return false; }
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

private:
    // What QImageWriter::setText gave: "key: value" pairs, a blank line
    // between.
    QString describedText(const QString &key) const;

    const lumetta::PictureFormat format;
    QByteArray subType;
    QString description;
};
