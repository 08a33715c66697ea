#pragma once

#include <QListView>
#include <QString>
#include <string>

class FileNameModel;
class ScanRunner;

// File1: the files of one directory whose names match a wildcard pattern.
// Selecting a name, with the mouse or the arrow keys, raises fileSelected().
class FileList : public QListView
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    // ";"-separated wildcards such as "*.nol;*.ngg"; applies from the next
    // setPath().
    void setPattern(std::string patterns) { pattern = std::move(patterns); }

    // Lists directory. When it cannot be read this returns false, tells why
    // in errorString() and changes nothing. A large directory fills from the
    // event loop; filled() says when the list is complete.
    bool setPath(const std::string &directory);
    const std::string &path() const { return directory; }
    QString errorString() const { return error; }
    bool isFilling() const;

    int count() const;
    // The name's bytes as the system gives them.
    const std::string &name(int row) const;
    // The selected name, empty when none is.
    std::string fileName() const;

signals:
    void fileSelected();
    void filled();
    // Reading the directory failed after it had opened.
    void failed(const QString &reason);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    void scanFinished(bool ok);

    FileNameModel *names;
    ScanRunner *scan;
    std::string pattern = "*";
    std::string directory;
    QString error;
};
