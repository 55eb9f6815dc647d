#pragma once

#include "FlowProposal.h"
#include "SliderScale.h"

#include <string>
#include <string_view>

// What the entry for a typed value says, in German: its names and its
// messages. The one owner of these words for the desktop window and the web
// page alike; the ranges and steps come from the sliders' scales.
namespace EntryTexts {

// The entry over a read-out, as a screen reader names it.
inline constexpr std::string_view fanLevelEntryName = "Lüfterstufe in Prozent eingeben";
inline constexpr std::string_view pressureEntryName = "Pressung in Pascal eingeben";
inline constexpr std::string_view targetFlowEntryName = "Soll-Volumenstrom in Kubikmeter pro Stunde eingeben";
// The key on either slider that opens the target flow's entry: V, for Volumenstrom.
inline constexpr char targetFlowKey = 'V';

// What a message of an entry says: as shown, and for the ear with the units
// in words and no signs, from the same words.
struct Said {
    std::string shown, spoken;
    bool operator==(const Said&) const = default;
};

// What the slider takes: "20 bis 715 Pa, in Schritten von 5 Pa", "15 bis 99 %";
// heard "20 bis 715 Pascal, in Schritten von 5 Pascal".
Said allowedSaid(const SliderScale& scale);
std::string allowed(const SliderScale& scale);  // as shown

// Why a text moves nothing, each naming what is allowed; each as shown.
Said emptySaid(const SliderScale& scale);
Said notANumberSaid(const SliderScale& scale);
Said outOfRangeSaid(const SliderScale& scale);
std::string empty(const SliderScale& scale);
std::string notANumber(const SliderScale& scale);
std::string outOfRange(const SliderScale& scale);

// A value between two steps, taken to the nearest: "Auf 135 Pa gerundet"; and as shown.
Said roundedSaid(const SliderScale& scale, int value);
std::string rounded(const SliderScale& scale, int value);

// What the entry for a target flow takes: "ein Volumenstrom über 0 m3/h";
// heard "ein Volumenstrom über 0 Kubikmeter pro Stunde".
Said targetAllowedSaid();
// Why a typed target flow proposes nothing.
Said targetEmpty();
Said targetNotANumber();
Said targetNotAboveZero();

// The proposal for a target (the number as typed) and the level's predicted
// point, a prediction to check; where the point lies below the pressure
// slider's range, that the slider starts at its bottom.
Said proposal(std::string_view target, const FlowProposal::Point& point);
// No level reaches the target: the most the unit delivers on this system, and where.
Said unreachable(const FlowProposal::Point& most);
// No operating point to start from.
Said noOperatingPoint();

}  // namespace EntryTexts
