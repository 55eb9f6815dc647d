/*
 * A label that resizes itself to its text and paints it from a prepared layout. Changes of text or
 * font mark the layout stale through laidOut_; fit() rebuilds it at once if the label is visible,
 * otherwise when it is shown.
 */
#include "FittedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

void FittedLabel::setFittedText(const QString& text) {
    setText(text);
    laidOut_ = false;
    if (isVisible()) fit();
}

// The text's advance and the font's line height: what the text needs.
void FittedLabel::fit() {
    const QFontMetrics metrics(font());
    layout_.setText(text());
    layout_.setTextFormat(Qt::PlainText);
    layout_.prepare(QTransform(), font());
    laidOut_ = true;
    resize(widthOf(text(), font()), metrics.height());
}

int FittedLabel::widthOf(const QString& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// A new font, as at another scale, is measured again.
void FittedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    laidOut_ = false;
    if (isVisible()) fit();
}

void FittedLabel::showEvent(QShowEvent* event) {
    fit();
    QLabel::showEvent(event);
}

void FittedLabel::paintEvent(QPaintEvent*) {
    // Catches a layout still stale at paint time, so old text is never drawn.
    if (!laidOut_) fit();
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics metrics(font());
    // Centred vertically if the label was made taller: height 20 and line height 16 start the text
    // at 2.
    p.drawStaticText(QPointF(0, (height() - metrics.height()) / 2.0), layout_);
}
