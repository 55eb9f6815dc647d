#pragma once

#include "FlowProposal.h"

#include <array>
#include <cstdint>
#include <optional>

// The proposal's rule taken literally, for comparison: at every level every
// whole pressure from 1 to 715 Pa is tried, no halving, no search from a
// neighbour's crossing. `FlowAt` is a flow(level, pressure) in whole m³/h.
template <class FlowAt>
class ProposalOracle {
public:
    using Point = FlowProposal::Point;
    using Result = FlowProposal::Result;
    static constexpr int levels = FlowProposal::highestLevel - FlowProposal::lowestLevel + 1;
    static constexpr int pressures = FlowProposal::highestPressure;

    explicit ProposalOracle(FlowAt flowAt) {
        for (int l = 0; l < levels; ++l)
            for (int p = 1; p <= pressures; ++p)
                at(FlowProposal::lowestLevel + l, p) = flowAt(FlowProposal::lowestLevel + l, p);
    }

    int flow(int level, int pressure) const { return const_cast<ProposalOracle*>(this)->at(level, pressure); }

    // The highest whole pressure where flow > 0 and flow² · p0 ≥ p · q0², none where it fails at 1 Pa.
    std::optional<Point> point(int level, int p0, int q0) const {
        const auto holds = [&](int p) {
            const std::int64_t q = flow(level, p);
            return q > 0 && q * q * p0 >= std::int64_t{p} * q0 * q0;
        };
        if (q0 <= 0 || !holds(1)) return std::nullopt;
        int highest = 1;
        for (int p = 1; p <= pressures; ++p)
            if (holds(p)) highest = p;
        return Point{level, highest, flow(level, highest)};
    }

    Result propose(int level0, int p0, std::int64_t target) const {
        const int q0 = flow(level0, p0);
        if (q0 <= 0) return {FlowProposal::Outcome::NoOperatingPoint};
        std::optional<Point> most;
        for (int l = FlowProposal::lowestLevel; l <= FlowProposal::highestLevel; ++l) {
            const auto pt = point(l, p0, q0);
            if (!pt) continue;
            if (pt->flow >= target) return {FlowProposal::Outcome::Proposed, *pt};
            if (!most || pt->flow > most->flow) most = pt;
        }
        return {FlowProposal::Outcome::Unreachable, *most};
    }

private:
    int& at(int level, int pressure) {
        return flows_[static_cast<std::size_t>(level - FlowProposal::lowestLevel)]
                     [static_cast<std::size_t>(pressure - 1)];
    }
    std::array<std::array<int, pressures>, levels> flows_{};
};
