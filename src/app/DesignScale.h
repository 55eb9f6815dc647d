#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

// Shows the window's design at a scale. Each control is registered once with
// its design rectangle (a label with its design position: it sizes itself to
// its text) and its design font; a new scale moves, sizes and re-fonts them
// all, and then tells whoever else draws at the design's scale.
class DesignScale {
public:
    double scale() const { return scale_; }

    void place(QWidget* control, QRect design);
    void placeLabel(QWidget* label, QPoint design, const QFont& designFont);
    void setFont(QWidget* control, const QFont& designFont);
    // Called after each new scale, once the controls are in place.
    void onChange(std::function<void(double)> changed);

    // All registered controls to a new scale; nothing happens if it is the current one.
    void apply(double scale);

    // A design length, and a place on the window's x axis, at the current scale.
    int toWindow(int design) const;
    int toDesign(int window) const;

private:
    struct Placed {
        QPointer<QWidget> control;
        QRect design;
        bool sizedByText;
    };
    struct Fonted {
        QPointer<QWidget> control;
        QFont design;
    };

    void placeAtScale(const Placed& p) const;
    void fontAtScale(const Fonted& f) const;

    double scale_ = 1;
    std::vector<Placed> placed_;
    std::vector<Fonted> fonted_;
    std::vector<std::function<void(double)>> changed_;
};
