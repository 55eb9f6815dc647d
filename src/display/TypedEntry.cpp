/*
 * Turns text typed at a read-out into slider moves and a message. open describes the entry from
 * the window's present state, and enter takes that same Opening back with the typed text, its
 * field choosing between reading one slider's value and asking the window for a proposal. The
 * window is const throughout, so the moves are only returned, never made here.
 */
#include "TypedEntry.h"

#include "EntryLook.h"
#include "SliderScale.h"
#include "ValueEntry.h"
#include "WindowLayout.h"

#include <string>
#include <utility>

namespace TypedEntry {

namespace {

// Every field but FanLevel gets the pressure scale, TargetFlow too, so callers branch on
// TargetFlow first.
const SliderScale& scaleOf(Field slider) {
    return slider == Field::FanLevel ? WindowLayout::trackBar1.scale : WindowLayout::trackBar2.scale;
}

// The refusal shared by both kinds of entry: no moves, no read-out to stand beside and no time
// limit on the message.
Entered staysOpen(const Opening& opened, EntryTexts::Said why, bool wide) {
    return {false, opened.back, {}, Message{std::move(why), {}, wide, std::nullopt}};
}

Entered slidersValue(const Opening& opened, std::string_view typed) {
    const ValueEntry read = ValueEntry::read(typed, scaleOf(opened.field));
    const EntryTexts::Said said{read.message, read.spokenMessage};
    if (!read.position) return staysOpen(opened, said, false);
    Entered entered{true, opened.back, {{opened.field, *read.position}}, std::nullopt};
    // A value on a step says nothing; a rounded one says so beside its read-out for a while.
    if (read.rounded) entered.message = Message{said, opened.readOut, false, EntryLook::noteMs};
    return entered;
}

// Both sliders to the proposal, the fan level first; the note after the moves,
// which would take it away.
Entered targetFlow(const OperatingPointWindow& window, const Opening& opened, std::string_view typed) {
    OperatingPointWindow::Proposal p = window.propose(typed);
    // One missing position refuses the whole entry, so half a proposal never moves a slider.
    if (!p.fanLevelPosition || !p.pressurePosition) return staysOpen(opened, std::move(p.note), true);
    return {true,
            opened.back,
            {{Field::FanLevel, *p.fanLevelPosition}, {Field::Pressure, *p.pressurePosition}},
            Message{std::move(p.note), opened.readOut, true, std::nullopt}};
}

}  // namespace

std::string_view readOut(Field field) {
    switch (field) {
        case Field::FanLevel:
            return WindowLayout::fanLevelReadout;
        case Field::Pressure:
            return WindowLayout::pressureReadout;
        case Field::TargetFlow:
            // Leaves the switch for the return below, which gives the function a result on every
            // path without a default label.
            break;
    }
    return WindowLayout::flowReadout;
}

Opening open(const OperatingPointWindow& window, Field field, std::optional<Field> from) {
    const auto& view = window.view();
    // A slider's own entry ignores `from`: the focus goes back to that slider.
    if (field != Field::TargetFlow) {
        const SliderScale& scale = scaleOf(field);
        const int position = (field == Field::FanLevel ? view.fanLevel : view.pressure).position;
        // The text starts at the value now set: on pressureScale, position 124 gives 720 − 5 × 124
        // = "100".
        return {field,
                field,
                std::to_string(scale.valueAt(position)),
                field == Field::FanLevel ? EntryTexts::fanLevelEntryName : EntryTexts::pressureEntryName,
                EntryTexts::allowedSaid(scale).spoken,
                readOut(field)};
    }
    // Opened on the flow read-out, it gives the focus to the first slider in tab order.
    const Field back = from && *from != Field::TargetFlow ? *from : Field::FanLevel;
    return {field,
            back,
            std::string(TargetFlowEntry::startText(view.labels.text(WindowLayout::flowReadout))),
            EntryTexts::targetFlowEntryName,
            EntryTexts::targetAllowedSaid().spoken,
            readOut(field)};
}

Entered enter(const OperatingPointWindow& window, const Opening& opened, std::string_view typed) {
    if (opened.field == Field::TargetFlow) return targetFlow(window, opened, typed);
    return slidersValue(opened, typed);
}

}  // namespace TypedEntry
