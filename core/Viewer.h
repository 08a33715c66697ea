#pragma once

#include "CellColour.h"
#include "Colour.h"
#include "PictureBox.h"
#include "Result.h"
#include "ShownLogo.h"

#include <cstdint>
#include <string>
#include <utility>

namespace lumetta {

// The state of Form1 and the actions on it, free of any widget: the zoom
// factor (the value of the hidden VScroll1), the colours, the logo line of the
// hidden Text1, and the start-up, zoom change, draw, clear and load actions.
class Viewer
{
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 4;
    // The colours the start-up action sets.
    static constexpr Colour kStartColoreSfondo = lumetta::kStartColoreSfondo;
    static constexpr Colour kStartColore1piano = lumetta::kStartColore1piano;

    explicit Viewer(PictureBox &picture);

    // Form1's Load: zoom 3 (which runs the zoom change once), then the colours.
    void startUp();

    int zoomFactor() const { return VScroll1; }
    // Runs the zoom change only when the value really changes.
    void setZoomFactor(int factor);

    // The copy of the zoom factor taken by the last draw.
    std::int16_t zoomOfLastDraw() const { return zoom; }

    Colour coloreSfondo() const { return ColoreSfondo; }
    void setColoreSfondo(Colour colour) { ColoreSfondo = colour; }
    Colour colore1piano() const { return Colore1piano; }
    void setColore1piano(Colour colour) { Colore1piano = colour; }

    const std::string &text1() const { return Text1; }
    void setText1(std::string line) { Text1 = std::move(line); }

    // The draw action (Command2, a click on Picture1): paints every cell that
    // has a value over what the canvas holds, without clearing it.
    void draw();
    // The clear action (Command3).
    void clear();

    // The load action in its two halves, so that the read, which may wait on
    // a slow file system, can run away from the user interface. readLogo
    // touches no state and runs on any thread; showLogo puts the line read
    // into Text1 and draws it with the zoom factor and colours set then.
    // Any picture format is read: operator and caller-group logos and
    // over-the-air bitmaps become the line of their first frame; start-up
    // logos and picture messages are refused (NotShownHere).
    static Result<std::string> readLogo(const std::string &directory, const std::string &fileName);
    // The same read, with the picture's header beside the line.
    static Result<ShownLogo> readShownLogo(const std::string &directory,
                                           const std::string &fileName);
    // Whether the core knows path's format: by its signature under any name,
    // or by a name whose format has none. Its picture may still be refused.
    static bool isPictureFile(const std::string &path);
    void showLogo(std::string line);

private:
    void zoomChange();

    PictureBox &Picture1;
    std::int16_t VScroll1 = 1;
    std::int16_t zoom = 0;
    Colour ColoreSfondo = 0;
    Colour Colore1piano = 0;
    std::string Text1 = "Text1";
};

} // namespace lumetta
