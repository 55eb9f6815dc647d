#pragma once

#include "LabelWriter.h"
#include "WindowLayout.h"

#include <array>
#include <string>

class FittedLabel;

// The window's labels as the calculation sees them, one slot per label of the
// layout table. A redraw sets the flow read-out and the hidden labels once per
// calculation; the texts are kept here and handed to the real labels once,
// when the handler is done (nothing is painted in between).
//
// A name the layout does not know is a programming error: it fails an
// assertion in debug and sanitizer builds, and is ignored otherwise.
class WindowLabels final : public LabelWriter {
public:
    void attach(std::string_view labelName, FittedLabel* label);
    void setLabelText(std::string_view labelName, std::string_view text) override;

    // Gives every changed text to its label, which sizes itself to it.
    void flush();

private:
    struct Slot {
        FittedLabel* label = nullptr;
        std::string text;
        bool changed = false;
    };
    Slot* slotOf(std::string_view labelName);

    std::array<Slot, WindowLayout::labels.size()> slots_;  // in the table's order
};
