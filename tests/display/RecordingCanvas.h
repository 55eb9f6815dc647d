/*
 * Stands in for a Canvas and appends each drawing call to one list in call order, with the pen and
 * brush held by value, so a test can check afterwards what was drawn and how.
 */
#pragma once

#include "Canvas.h"

#include <vector>

// Records what was drawn, with the pen and brush in force at the time.
class RecordingCanvas final : public Canvas {
public:
    enum class Op { Rectangle, MoveTo, LineTo };
    struct Call {
        Op op;
        // Left, top, right and bottom for a rectangle; x, y, 0, 0 for a move or a line.
        int a, b, c, d;
        Pen pen;
        Brush brush;
    };
    std::vector<Call> calls;

    void Rectangle(int l, int t, int r, int b) override {
        calls.push_back({Op::Rectangle, l, t, r, b, pen, brush});
    }
    void MoveTo(int x, int y) override { calls.push_back({Op::MoveTo, x, y, 0, 0, pen, brush}); }
    void LineTo(int x, int y) override { calls.push_back({Op::LineTo, x, y, 0, 0, pen, brush}); }

    std::vector<Call> linesWith(CanvasColor colour, int width) const {
        std::vector<Call> out;
        for (const auto& c : calls)
            if (c.op == Op::LineTo && c.pen.Color == colour && c.pen.Width == width) out.push_back(c);
        return out;
    }
};
