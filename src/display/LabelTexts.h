#pragma once

#include "LabelWriter.h"
#include "WindowLayout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The texts of the window's labels, one per label of the layout table, from
// their design texts on, and which of them the latest operation changed: what
// a front-end hands to its labels.
//
// A name the layout does not know is a programming error: it fails an
// assertion in debug and sanitizer builds, and is ignored otherwise.
class LabelTexts final : public LabelWriter {
public:
    LabelTexts();

    void setLabelText(std::string_view labelName, std::string_view text) override;
    // From here on, nothing counts as changed.
    void settle();

    const std::string& text(std::string_view labelName) const;
    // By the label's place in the layout table.
    const std::string& text(std::size_t index) const { return slots_[index].text; }
    bool changed(std::size_t index) const { return slots_[index].changed; }
    bool changed(std::string_view labelName) const;

private:
    struct Slot {
        std::string text;
        bool changed = false;
    };
    static std::size_t indexOf(std::string_view labelName);

    std::array<Slot, WindowLayout::labels.size()> slots_;  // in the table's order
};
