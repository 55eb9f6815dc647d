#pragma once

#include "LabelWriter.h"

#include <array>
#include <string>

class FittedLabel;

// The window's labels as the calculation sees them. A redraw sets Label9 and
// the hidden labels 77 times; the texts are kept here and handed to the real
// labels once, when the handler is done (nothing is painted in between).
class WindowLabels final : public LabelWriter {
public:
    static constexpr int count = 17;

    void attach(int number, FittedLabel* label);
    void setLabelText(std::string_view labelName, std::string_view text) override;

    // Gives every changed text to its label, which sizes itself to it.
    void flush();

private:
    struct Slot {
        FittedLabel* label = nullptr;
        std::string text;
        bool changed = false;
    };
    std::array<Slot, count + 1> slots_;  // by label number, 1..17
};
