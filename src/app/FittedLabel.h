#pragma once

#include <QLabel>

// A label that sizes itself to its text, keeping its left and top edges.
// While hidden it waits: it measures its text when it is shown.
class FittedLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void setFittedText(const QString& text) {
        setText(text);
        if (isVisible()) fit();
    }

    // The text's advance and the font's line height: what the text needs,
    // measured without laying it out.
    void fit() {
        const QFontMetrics metrics(font());
        resize(metrics.horizontalAdvance(text()), metrics.height());
    }

protected:
    void showEvent(QShowEvent* event) override {
        fit();
        QLabel::showEvent(event);
    }
};
