#pragma once

#include <cstdio>

// Runs every reachable input through the calculation, labels included, and
// compares the flow, the level used, both curves' flows and segments and the
// texts with the reference table. Reports up to a few differences to `out`
// and returns how many inputs differ.
int countReferenceMismatches(std::FILE* out);

// Each proposal of the reference table made anew: its outcome, level,
// predicted pressure and flow. Reports a few differences to `out` and returns
// how many proposals differ.
int countProposalMismatches(std::FILE* out);
