/*
 * Joins numbers and units into German phrases; a flow of zero or below is still spoken, but after
 * "kein Betriebspunkt".
 */
#include "AccessibleTexts.h"

std::string AccessibleTexts::withUnit(std::int64_t value, const char* unit) {
    return std::to_string(value) + " " + unit;
}

std::string AccessibleTexts::chart(std::int32_t fanLevel, std::int32_t flow, std::int32_t pressure) {
    return "Kennlinie bei " + withUnit(fanLevel, "%") + (flow > 0 ? ", Betriebspunkt " : ", kein Betriebspunkt: ") +
           withUnit(flow, "m3/h") + " bei " + withUnit(pressure, "Pa");
}
