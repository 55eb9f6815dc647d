#include "WindowLabels.h"

#include "FittedLabel.h"

#include <charconv>

void WindowLabels::attach(int number, FittedLabel* label) {
    auto& slot = slots_.at(static_cast<std::size_t>(number));
    slot.label = label;
    slot.text = label->text().toStdString();
}

void WindowLabels::setLabelText(std::string_view labelName, std::string_view text) {
    constexpr std::string_view prefix = "Label";
    if (!labelName.starts_with(prefix)) return;
    int number = 0;
    const auto digits = labelName.substr(prefix.size());
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || number < 1 || number > count) return;
    auto& slot = slots_[static_cast<std::size_t>(number)];
    if (slot.text == text) return;
    slot.text.assign(text);
    slot.changed = true;
}

void WindowLabels::flush() {
    for (auto& slot : slots_) {
        if (!slot.changed || !slot.label) continue;
        slot.changed = false;
        slot.label->setFittedText(
            QString::fromUtf8(slot.text.data(), static_cast<qsizetype>(slot.text.size())));
    }
}
