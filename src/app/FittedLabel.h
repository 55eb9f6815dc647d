#pragma once

#include <QLabel>
#include <QStaticText>

// A label that sizes itself to its text, keeping its left and top edges, and
// paints its background in the window's colour. The text is laid out once per
// change and drawn from that layout: the read-outs change with every slider
// step. While hidden it waits, and measures its text when it is shown.
class FittedLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void setFittedText(const QString& text);
    void fit();
    // The width the label takes for `text` in `font`.
    static int widthOf(const QString& text, const QFont& font);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText layout_;
    bool laidOut_ = false;
};
