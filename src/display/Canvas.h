#pragma once

#include <cstdint>

// A colour as red, green, blue.
struct CanvasColor {
    std::uint8_t red, green, blue;
    friend bool operator==(const CanvasColor&, const CanvasColor&) = default;
};

inline constexpr CanvasColor clBlack{0, 0, 0};
inline constexpr CanvasColor clWhite{255, 255, 255};
inline constexpr CanvasColor clSilver{192, 192, 192};
inline constexpr CanvasColor clLime{0, 255, 0};

enum class PenStyle { Solid };

struct Pen {
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    CanvasColor Color = clBlack;
};

struct Brush {
    CanvasColor Color = clWhite;
};

// The window's drawing surface in the manner the chart is written for: a pen
// and a brush that stay set between calls, and a current position.
//  - Rectangle fills with the brush, outlines with the pen, and leaves out its
//    right and bottom edge (right − left pixels wide).
//  - LineTo draws with the pen up to, not including, the end point, which
//    becomes the current position. Wide pens have round ends.
class Canvas {
public:
    // How many pixels past a line's end points a pen of this width can mark:
    // a round end reaches half the width out; a thin line stays in its pixels.
    static constexpr int penReach(int penWidth) { return penWidth > 1 ? (penWidth + 1) / 2 : 0; }

    Pen pen;      // a black 1-pixel pen to begin with
    Brush brush;  // a white brush to begin with

    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    ~Canvas() = default;
};
