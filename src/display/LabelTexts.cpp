/*
 * Keeps a text and a changed flag per label in the layout table's order, so a table index is also
 * a slot index. Writing a different text sets the flag, and settle() clears them all before the
 * next operation.
 */
#include "LabelTexts.h"

#include <cassert>

LabelTexts::LabelTexts() {
    // Written directly, so the design texts do not count as changed.
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].text = WindowLayout::labels[i].text;
}

// Its place in the table, or the table's size for a name it does not have.
std::size_t LabelTexts::indexOf(std::string_view labelName) {
    const std::size_t i = WindowLayout::labelIndex(labelName);
    assert(i < WindowLayout::labels.size() && "a label name the window's layout does not have");
    return i;
}

void LabelTexts::setLabelText(std::string_view labelName, std::string_view text) {
    const std::size_t i = indexOf(labelName);
    // An equal text leaves the flag alone: going from A to B and back to A still counts as
    // changed.
    if (i == slots_.size() || slots_[i].text == text) return;
    slots_[i].text.assign(text);
    slots_[i].changed = true;
}

void LabelTexts::settle() {
    for (auto& slot : slots_) slot.changed = false;
}

const std::string& LabelTexts::text(std::string_view labelName) const {
    // Static, so the reference returned for an unknown name stays valid.
    static const std::string none;
    const std::size_t i = indexOf(labelName);
    return i < slots_.size() ? slots_[i].text : none;
}

bool LabelTexts::changed(std::string_view labelName) const {
    const std::size_t i = indexOf(labelName);
    return i < slots_.size() && slots_[i].changed;
}
