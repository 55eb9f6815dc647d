/*
 * Holds the measured pressure and flow points of each fan level and turns them, at compile time,
 * into the table that curve lookups read. Each point array first yields its reciprocals, then a
 * table row joins the two through spans, which own nothing and rely on the arrays' static storage.
 * A compile-time check of the finished table guards what evaluateCurve and indexOf assume.
 */
#include "CurveTable.h"

namespace {

// Pressure in Pa → flow in m³/h, as the manufacturer measured them.
constexpr CurvePoint curve95[] = {{0, 552},       {99.5, 495}, {151.5, 467}, {247, 406},
                                  {352.5, 335.5}, {457, 249},  {551, 153.5}, {731.5, 0}};
constexpr CurvePoint curve85[] = {{0, 500},   {100.5, 441.5}, {148, 408}, {244, 335},
                                  {341, 254}, {440.5, 131.5}, {565, 0}};
constexpr CurvePoint curve75[] = {{0, 443},       {101.5, 368.5}, {149, 328.5},
                                  {245.5, 242.5}, {325.5, 130},   {423, 0}};
constexpr CurvePoint curve65[] = {{0, 367}, {99.5, 282.5}, {150, 233.5}, {219.5, 144.5}, {314, 0}};
constexpr CurvePoint curve55[] = {{0, 298}, {98, 191}, {152, 109.5}, {218, 0}};
constexpr CurvePoint curve45[] = {{0, 228}, {75, 123}, {138, 0}};
constexpr CurvePoint curve35[] = {{0, 151}, {81, 0}};
constexpr CurvePoint curve25[] = {{0, 91}, {42, 0}};
constexpr CurvePoint curve15[] = {{0, 40}, {14.5, 0}};

// N points bound N - 1 segments, so the 0 and 42 Pa points of curve25 give the single entry 1/42.
// With these, evaluateCurve multiplies where it would otherwise divide.
template <std::size_t N>
constexpr std::array<Extended, N - 1> spanReciprocalsOf(const CurvePoint (&points)[N]) {
    std::array<Extended, N - 1> r;
    for (std::size_t k = 0; k + 1 < N; ++k)
        r[k] = Extended(1.0) / (Extended(points[k + 1].pressure) - points[k].pressure);
    return r;
}

constexpr auto reciprocals95 = spanReciprocalsOf(curve95);
constexpr auto reciprocals85 = spanReciprocalsOf(curve85);
constexpr auto reciprocals75 = spanReciprocalsOf(curve75);
constexpr auto reciprocals65 = spanReciprocalsOf(curve65);
constexpr auto reciprocals55 = spanReciprocalsOf(curve55);
constexpr auto reciprocals45 = spanReciprocalsOf(curve45);
constexpr auto reciprocals35 = spanReciprocalsOf(curve35);
constexpr auto reciprocals25 = spanReciprocalsOf(curve25);
constexpr auto reciprocals15 = spanReciprocalsOf(curve15);

// Rows must run downward from 95 in steps of 10, because indexOf computes the row: (95 - 65) / 10
// = 3.
constexpr std::array<CharacteristicCurve, CurveTable::curveCount> table = {{
    {95, curve95, reciprocals95},
    {85, curve85, reciprocals85},
    {75, curve75, reciprocals75},
    {65, curve65, reciprocals65},
    {55, curve55, reciprocals55},
    {45, curve45, reciprocals45},
    {35, curve35, reciprocals35},
    {25, curve25, reciprocals25},
    {15, curve15, reciprocals15},
}};

constexpr bool wellFormed(const CharacteristicCurve& c) {
    // With fewer than two points, evaluateCurve's starting index, size() - 2, would wrap around or
    // leave no segment.
    if (c.points.size() < 2 || c.spanReciprocals.size() != c.points.size() - 1 ||
        c.points.front().pressure != 0 || c.points.back().flow != 0)
        return false;
    // Equal neighbours would make a span of 0 and its reciprocal infinite; the negated comparison
    // also rejects NaN.
    for (std::size_t i = 1; i < c.points.size(); ++i)
        if (!(c.points[i - 1].pressure < c.points[i].pressure)) return false;
    return true;
}

constexpr bool tableWellFormed() {
    // Catches a row out of order, which curve() would otherwise return for the wrong level.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!wellFormed(table[i]) || CurveTable::indexOf(table[i].fanLevel) != i) return false;
    return true;
}
// The lookup relies on these shapes; a typo in the data must not build.
static_assert(tableWellFormed());

}  // namespace

const std::array<CharacteristicCurve, CurveTable::curveCount>& CurveTable::curves() {
    return table;
}
