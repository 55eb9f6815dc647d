#pragma once

#include "LabelTexts.h"
#include "WindowLayout.h"

#include <array>
#include <string_view>

class FittedLabel;

// The window's labels by their names in the layout table: each text an
// operation changed goes to its label, which sizes itself to it.
class WindowLabels final {
public:
    void attach(std::string_view labelName, FittedLabel* label);

    void show(const LabelTexts& texts);
    // How wide the text is in the label's font, in window pixels.
    int textWidth(std::string_view labelName, std::string_view text) const;

private:
    std::array<FittedLabel*, WindowLayout::labels.size()> labels_{};  // in the table's order
};
