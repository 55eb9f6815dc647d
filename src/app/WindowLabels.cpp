/*
 * Holds a pointer for each row of the layout table and passes changed texts on by the same index.
 * A label must be attached first: until then show() skips it and textWidth() gives 0.
 */
#include "WindowLabels.h"

#include "FittedLabel.h"
#include "QtText.h"

#include <QFontMetrics>

void WindowLabels::attach(std::string_view labelName, FittedLabel* label) {
    labels_.at(WindowLayout::labelIndex(labelName)) = label;
}

void WindowLabels::show(const LabelTexts& texts) {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (texts.changed(i) && labels_[i]) labels_[i]->setFittedText(toQString(texts.text(i)));
}

// As the label measures itself when it fits its text.
int WindowLabels::textWidth(std::string_view labelName, std::string_view text) const {
    const FittedLabel* label = labels_.at(WindowLayout::labelIndex(labelName));
    return label ? FittedLabel::widthOf(toQString(text), label->font()) : 0;
}
