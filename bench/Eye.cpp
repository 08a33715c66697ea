#include "Eye.h"

#include "Form1.h"
#include "IndexedLogo.h"
#include "RasterPictureBox.h"

namespace lumetta::bench {
namespace {

std::uint32_t plain(Colour c)
{
    return static_cast<std::uint32_t>(redOf(c) << 16 | greenOf(c) << 8 | blueOf(c));
}

} // namespace

Eye::Eye(XProbe &probe, Form1 &form) : probe(probe)
{
    const RasterPictureBox &picture = *form.picture1();
    const QPoint at = picture.mapTo(&form, QPoint());
    area = {static_cast<std::uint32_t>(form.winId()), at.x(), at.y(), picture.width(),
            picture.height()};
    zoom = form.viewer().zoomFactor();
    set = plain(form.viewer().colore1piano());
    clear = plain(form.viewer().coloreSfondo());
}

int Eye::shown()
{
    return shownLogo(probe.pixels(area), area.width, zoom, set, clear);
}

} // namespace lumetta::bench
