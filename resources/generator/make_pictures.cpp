// Draws every picture of resources/pictures/ from scratch:
//   make_pictures OUTPUT_DIRECTORY
// The icons are plain pixel art in the 16 colours of the VGA palette (the
// 48 x 48 logo is smoothed), written as XPM so they can also be edited by
// hand; the background and the button picture are 24-bit PNG. The eye is
// also written for the desktop's icon theme: PNG up to 256 pixels (smoothed
// above 32) and SVG.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The 16 colours of the VGA palette, in its order.
constexpr QRgb kVga[16]{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

namespace vga {
const QColor black(kVga[0]), maroon(kVga[1]), green(kVga[2]), olive(kVga[3]), navy(kVga[4]),
    teal(kVga[6]), silver(kVga[7]), grey(kVga[8]), yellow(kVga[11]), fuchsia(kVga[13]),
    white(kVga[15]);
} // namespace vga

QRgb nearestVga(QRgb pixel)
{
    QRgb best = kVga[0];
    int bestDistance = 1 << 30;
    for (QRgb c : kVga) {
        const int dr = qRed(c) - qRed(pixel), dg = qGreen(c) - qGreen(pixel),
                  db = qBlue(c) - qBlue(pixel);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best | 0xFF000000u;
}

// Snaps every pixel to the 16 colours, or to transparent where it is mostly
// see-through, as an icon's AND mask would.
QImage inVgaColours(QImage image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y, qAlpha(pixel) < 128 ? qRgba(0, 0, 0, 0) : nearestVga(pixel));
        }
    return image;
}

QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A pixel painter: no smoothing, so only the colours asked for appear.
struct Pixels : QPainter
{
    explicit Pixels(QImage *image, bool smooth = false) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, smooth);
        scale(image->width() / 32.0, image->height() / 32.0);
    }

    // A width of 0 draws outlines one pixel wide at every size; any other is
    // in units of the 32-unit grid.
    void fill(const QPainterPath &path, const QColor &inside, const QColor &outline,
              double width = 0.0)
    {
        QPen pen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(width == 0.0);
        setPen(pen);
        setBrush(inside);
        drawPath(path);
    }
};

QPainterPath ellipse(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    return path;
}

// The eye of the main window on a 32-unit grid, kept as shapes so that the
// pixel sizes, the smooth large sizes and the scalable picture all draw the
// same one: the white of the eye between the lids, what is seen through them,
// and the lashes.
struct Shape
{
    QPainterPath path;
    QColor inside, outline;
};

struct EyeDesign
{
    QPainterPath lids;
    std::vector<Shape> seen; // clipped to the lids
    std::vector<QLineF> lashes;
};

const EyeDesign &eyeDesign()
{
    static const EyeDesign design = [] {
        EyeDesign d;
        d.lids.moveTo(1.5, 16);
        d.lids.quadTo(16, 1, 30.5, 16);
        d.lids.quadTo(16, 31, 1.5, 16);
        d.seen = {{ellipse(9, 8.5, 14, 15), vga::teal, vga::navy},
                  {ellipse(11.5, 11, 9, 10), vga::green, vga::green},
                  {ellipse(13, 12.5, 6, 7), vga::black, vga::black},
                  {ellipse(17, 12, 2.5, 2.5), vga::white, vga::white}};
        d.lashes = {{8.0, 10.0, 6.0, 6.5},
                    {13.0, 8.0, 12.5, 4.0},
                    {19.0, 8.0, 19.5, 4.0},
                    {24.0, 10.0, 26.0, 6.5}};
        return d;
    }();
    return design;
}

// Up to 32 pixels the eye is pixel art with one-pixel lines; larger, it is
// smoothed and its lines are one grid unit wide, as in the scalable picture.
QImage eye(int size)
{
    const EyeDesign &design = eyeDesign();
    const bool smooth = size > 32;
    const double line = smooth ? 1.0 : 0.0;
    QImage image = blank(size);
    Pixels p(&image, smooth);
    p.fill(design.lids, vga::white, vga::black, line);
    p.setClipPath(design.lids);
    for (const Shape &shape : design.seen)
        p.fill(shape.path, shape.inside, shape.outline, line);
    p.setClipping(false);
    QPen lash(vga::black, line, Qt::SolidLine, smooth ? Qt::RoundCap : Qt::SquareCap);
    lash.setCosmetic(!smooth);
    p.setPen(lash);
    for (const QLineF &l : design.lashes)
        p.drawLine(l);
    return image;
}

QString svgNumber(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString svgPoint(double x, double y)
{
    return svgNumber(x) + ' ' + svgNumber(y);
}

// SVG path data of a painter path; a figure that ends where it began is
// closed, as the painter fills it.
QString svgPath(const QPainterPath &path)
{
    QString d;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += 'M' + svgPoint(e.x, e.y);
            start = e;
        } else if (e.isLineTo()) {
            d += 'L' + svgPoint(e.x, e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += 'C' + svgPoint(e.x, e.y) + ' ' + svgPoint(c2.x, c2.y) + ' ' +
                 svgPoint(end.x, end.y);
            i += 2;
        }
        const bool figureEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (figureEnds && QPointF(path.elementAt(i)) == start)
            d += 'Z';
    }
    return d;
}

QString svgShape(const QPainterPath &path, const QColor &inside, const QColor &outline)
{
    return QStringLiteral("<path d=\"%1\" fill=\"%2\" stroke=\"%3\"/>\n")
        .arg(svgPath(path), inside.name(), outline.name());
}

// The eye as a scalable picture: the same shapes on the same grid, lines one
// unit wide.
QByteArray eyeSvg()
{
    const EyeDesign &design = eyeDesign();
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                      "viewBox=\"0 0 32 32\">\n"
                      "<defs><clipPath id=\"lids\"><path d=\"%1\"/></clipPath></defs>\n"
                      "<g stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n")
                      .arg(svgPath(design.lids));
    svg += svgShape(design.lids, vga::white, vga::black);
    svg += QStringLiteral("<g clip-path=\"url(#lids)\">\n");
    for (const Shape &shape : design.seen)
        svg += svgShape(shape.path, shape.inside, shape.outline);
    svg += QStringLiteral("</g>\n");
    for (const QLineF &l : design.lashes) {
        QPainterPath lash(l.p1());
        lash.lineTo(l.p2());
        svg += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\"/>\n")
                   .arg(svgPath(lash), vga::black.name());
    }
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}

// A grey mouse seen from the side, nose to the left, within a 32-unit box.
void drawMouse(Pixels &p, double x, double y, double scale)
{
    p.save();
    p.translate(x, y);
    p.scale(scale, scale);
    // Tail first, so the body covers its root.
    QPainterPath tail;
    tail.moveTo(25, 21);
    tail.cubicTo(31, 22, 31, 13, 27, 12);
    p.setPen(QPen(vga::grey, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);

    QPainterPath body;
    body.moveTo(2, 21);
    body.cubicTo(5, 13, 10, 11, 16, 11);
    body.cubicTo(23, 11, 27, 16, 27, 21);
    body.quadTo(27, 24, 22, 24);
    body.lineTo(6, 24);
    body.quadTo(2, 24, 2, 21);
    p.fill(body, vga::silver, vga::grey);
    // Darker back.
    QPainterPath back;
    back.moveTo(9, 14);
    back.cubicTo(12, 12, 20, 11, 24, 15);
    back.cubicTo(20, 14, 14, 14, 9, 16);
    back.closeSubpath();
    p.fill(back, vga::grey, vga::grey);
    // Ear, eye, nose, feet.
    p.fill(ellipse(8, 8, 6, 6), vga::silver, vga::grey);
    p.fill(ellipse(9.5, 9.5, 3, 3), vga::fuchsia, vga::fuchsia);
    p.fill(ellipse(5.5, 16, 2, 2), vga::black, vga::black);
    p.fill(ellipse(1, 20, 2, 2), vga::fuchsia, vga::fuchsia);
    p.setPen(QPen(vga::grey, 1.0));
    p.drawLine(QPointF(8, 24.5), QPointF(10, 24.5));
    p.drawLine(QPointF(19, 24.5), QPointF(21, 24.5));
    p.restore();
}

QImage mouse(int size)
{
    QImage image = blank(size);
    Pixels p(&image);
    drawMouse(p, 0, 2, 1.0);
    return image;
}

// "Quaro" in a 3 x 5 pixel alphabet; '#' is a pixel.
const QStringList &glyph(QChar c)
{
    static const QStringList q{".#.", "#.#", "#.#", "#.#", ".#.", "..#"};
    static const QStringList u{"...", "...", "#.#", "#.#", "###"};
    static const QStringList a{"...", "...", ".##", "#.#", "###"};
    static const QStringList r{"...", "...", "###", "#..", "#.."};
    static const QStringList o{"...", "...", "###", "#.#", "###"};
    switch (c.toLatin1()) {
    case 'Q':
        return q;
    case 'u':
        return u;
    case 'a':
        return a;
    case 'r':
        return r;
    default:
        return o;
    }
}

void drawWord(QImage &image, const QString &word, int left, int top, int dot, QRgb colour,
              QRgb shadow)
{
    int x = left;
    for (QChar c : word) {
        const QStringList &rows = glyph(c);
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[row][col] == '#')
                    for (int dy = 0; dy < dot; ++dy)
                        for (int dx = 0; dx < dot; ++dx) {
                            image.setPixel(x + col * dot + dx + 1, top + row * dot + dy + 1,
                                           shadow);
                            image.setPixel(x + col * dot + dx, top + row * dot + dy, colour);
                        }
        x += 4 * dot;
    }
}

// The maker's logo: a grey mouse on a dark red brick wall, the name in yellow.
QImage makerLogo(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(vga::maroon);
    {
        QPainter wall(&image);
        const int course = size / 8 + (size == 16 ? 1 : 0);
        const int brick = 2 * course;
        wall.setPen(vga::black);
        for (int y = course - 1, n = 0; y < size; y += course, ++n) {
            wall.drawLine(0, y, size - 1, y);
            for (int x = (n % 2) * course + brick - 1; x < size; x += brick)
                wall.drawLine(x, y + 1, x, std::min(size - 1, y + course - 1));
        }
        for (int x = brick - 1; x < size; x += brick)
            wall.drawLine(x, 0, x, course - 2);
    }
    Pixels p(&image, size > 32);
    drawMouse(p, 2, 8, 0.85);
    p.end();
    if (size == 16)
        drawWord(image, QStringLiteral("Q"), 1, 1, 1, vga::yellow.rgb(), vga::black.rgb());
    else
        drawWord(image, QStringLiteral("Quaro"), size / 16, 1, size / 24, vga::yellow.rgb(),
                 vga::black.rgb());
    return image;
}

// A yellow manila folder as a classic directory list shows it, in whole
// pixels: outlines stay one pixel wide at 32 as at 16, so the larger picture
// is finer, not a blown-up copy.
class Folder
{
public:
    explicit Folder(int size) : image(blank(size)), s(size / 16), p(&image) {}

    // A flat piece from grid cell (x, y) to cell (right, bottom), both
    // included: black rim, light on its upper and left edges, shade on its
    // lower and right ones, unless it is too thin to show its colour then.
    void piece(int x, int y, int right, int bottom, const QColor &inside)
    {
        const QRect outer(QPoint(x * s, y * s), QPoint(end(right), end(bottom)));
        p.fillRect(outer, vga::black);
        const QRect in = outer.adjusted(1, 1, -1, -1);
        p.fillRect(in, inside);
        if (in.height() < 3)
            return;
        p.fillRect(in.left(), in.bottom(), in.width(), 1, vga::olive);
        p.fillRect(in.right(), in.top(), 1, in.height(), vga::olive);
        p.fillRect(in.left(), in.top(), in.width(), 1, vga::white);
        p.fillRect(in.left(), in.top(), 1, in.height(), vga::white);
    }

    // The front of an open folder, tilted forward: its top edge from cell x0
    // to x1 on row top, its bottom edge shifted left by shift cells.
    void flap(int x0, int x1, int top, int bottom, int shift)
    {
        const QPolygon outline{{x0 * s, top * s},
                               {end(x1), top * s},
                               {end(x1 - shift), end(bottom)},
                               {(x0 - shift) * s, end(bottom)}};
        p.setPen(vga::black);
        p.setBrush(vga::yellow);
        p.drawPolygon(outline);
        p.setPen(vga::white);
        p.drawLine(x0 * s + 1, top * s + 1, end(x1) - 2, top * s + 1);
    }

    QImage done()
    {
        p.end();
        return image;
    }

private:
    // The last pixel of a grid cell.
    int end(int cell) const { return cell * s + s - 1; }

    QImage image;
    int s;
    QPainter p;
};

QImage closedFolder(int size)
{
    Folder f(size);
    f.piece(1, 2, 6, 4, vga::yellow);
    f.piece(0, 4, 14, 13, vga::yellow);
    return f.done();
}

// Open: the back and its tab show the shaded inside above the front.
QImage openFolder(int size)
{
    Folder f(size);
    f.piece(1, 2, 6, 4, vga::yellow);
    f.piece(0, 4, 12, 13, vga::olive);
    f.flap(3, 15, 7, 13, 3);
    return f.done();
}

// The menu bar's button for menus that do not fit: two black chevrons
// pointing right, on a grid of 16 cells.
QImage moreMenus(int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    const int s = size / 16;
    for (int left : {4, 8})
        for (int row = 0; row < 7; ++row) {
            const int x = left + 3 - std::abs(row - 3);
            p.fillRect(x * s, (5 + row) * s, 2 * s, s, vga::black);
        }
    p.end();
    return image;
}

// The About background: the maker's name repeated diagonally in white script
// with grey shadows on a light grey ground.
QImage background()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont script(QStringLiteral("Z003"));
    script.setPixelSize(30);
    script.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(script);
    p.translate(200, 150);
    p.rotate(-30);
    const QString word = QStringLiteral("Quaro");
    for (int row = -6; row <= 6; ++row) {
        for (int col = -5; col <= 5; ++col) {
            const QPointF at(col * 95 + (row % 2) * 47.5 - 40, row * 38);
            p.setPen(QColor(0x90, 0x90, 0x90));
            p.drawText(at + QPointF(2, 2), word);
            p.setPen(QColor(0xB0, 0xB0, 0xB0));
            p.drawText(at + QPointF(1, 1), word);
            p.setPen(vga::white);
            p.drawText(at, word);
        }
    }
    return image;
}

// The button face: a soft light-blue glow on grey.
QImage buttonPicture()
{
    QImage image(86, 26, QImage::Format_RGB32);
    image.fill(vga::silver);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0, 26.0 / 86.0);
    QRadialGradient glow(43, 43, 43);
    glow.setColorAt(0.0, QColor(0xC8, 0xE8, 0xFF));
    glow.setColorAt(0.55, QColor(0xA8, 0xD0, 0xF0, 0xA0));
    glow.setColorAt(1.0, QColor(0xC0, 0xC0, 0xC0, 0x00));
    p.fillRect(QRectF(0, 0, 86, 86), glow);
    return image;
}

bool write(const QByteArray &bytes, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!ok)
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return ok;
}

bool save(const QImage &image, const QDir &dir, const QString &name)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = image.save(&buffer, QFileInfo(name).suffix().toUpper().toLatin1().constData());
    // Qt names every XPM array "dummy"; the file's name reads better.
    bytes.replace("static char *dummy[]",
                  "static const char *" + QFileInfo(name).baseName().replace('-', '_').toLatin1() +
                      "[]");
    return ok && write(bytes, dir, name);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int size : {16, 32}) {
        ok &= save(inVgaColours(eye(size)), dir, QStringLiteral("eye-%1.xpm").arg(size));
        ok &= save(inVgaColours(mouse(size)), dir, QStringLiteral("mouse-%1.xpm").arg(size));
        ok &=
            save(inVgaColours(makerLogo(size)), dir, QStringLiteral("maker-logo-%1.xpm").arg(size));
        ok &= save(closedFolder(size), dir, QStringLiteral("folder-closed-%1.xpm").arg(size));
        ok &= save(openFolder(size), dir, QStringLiteral("folder-open-%1.xpm").arg(size));
        ok &= save(moreMenus(size), dir, QStringLiteral("more-menus-%1.xpm").arg(size));
    }
    ok &= save(makerLogo(48), dir, QStringLiteral("maker-logo-48.xpm"));
    // The eye for the desktop's icon theme, which wants PNG or SVG.
    for (int size : {16, 32})
        ok &= save(inVgaColours(eye(size)), dir, QStringLiteral("eye-%1.png").arg(size));
    for (int size : {48, 64, 128, 256})
        ok &= save(eye(size), dir, QStringLiteral("eye-%1.png").arg(size));
    ok &= write(eyeSvg(), dir, QStringLiteral("eye.svg"));
    ok &= save(background(), dir, QStringLiteral("about-background.png"));
    ok &= save(buttonPicture(), dir, QStringLiteral("button.png"));
    return ok ? 0 : 1;
}
