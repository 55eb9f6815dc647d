#include "WindowLabels.h"

#include "FittedLabel.h"
#include "QtText.h"

#include <cassert>

WindowLabels::Slot* WindowLabels::slotOf(std::string_view labelName) {
    const std::size_t i = WindowLayout::labelIndex(labelName);
    assert(i < slots_.size() && "a label name the window's layout does not have");
    return i < slots_.size() ? &slots_[i] : nullptr;
}

void WindowLabels::attach(std::string_view labelName, FittedLabel* label) {
    if (Slot* slot = slotOf(labelName)) {
        slot->label = label;
        slot->text = label->text().toStdString();
    }
}

void WindowLabels::setLabelText(std::string_view labelName, std::string_view text) {
    Slot* slot = slotOf(labelName);
    if (!slot || slot->text == text) return;
    slot->text.assign(text);
    slot->changed = true;
}

void WindowLabels::flush() {
    for (auto& slot : slots_) {
        if (!slot.changed || !slot.label) continue;
        slot.changed = false;
        slot.label->setFittedText(toQString(slot.text));
    }
}
