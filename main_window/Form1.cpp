#include "Form1.h"

#include "Layout.h"
#include "MessageBox.h"
#include "RasterPictureBox.h"

#include <QGroupBox>

namespace {

QRect toPixels(const lumetta::TwipRect &r)
{
    return {lumetta::toPixels(r.left), lumetta::toPixels(r.top), lumetta::toPixels(r.width),
            lumetta::toPixels(r.height)};
}

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent), Picture1(new RasterPictureBox), state(*Picture1)
{
    using namespace lumetta::layout;
    setWindowTitle(QStringLiteral("LumettaBeta1 by Orvanto"));

    auto *client = new QWidget;
    client->setFixedSize(lumetta::toPixels(kForm1Client.width),
                         lumetta::toPixels(kForm1Client.height));
    setCentralWidget(client);

    Frame3 = new QGroupBox(client);
    Frame3->setGeometry(toPixels(kFrame3));
    Picture1->setParent(Frame3);
    Picture1->setGeometry(toPixels(kPicture1));

    connect(Picture1, &RasterPictureBox::clicked, this, [this] { state.draw(); });

    state.startUp();
}

bool Form1::loadLogo(const std::string &directory, const std::string &fileName)
{
    const lumetta::Viewer::LoadResult result = state.load(directory, fileName);
    if (!result.ok)
        showMessage(this, QString::fromStdString(result.message), QMessageBox::Warning);
    return result.ok;
}
