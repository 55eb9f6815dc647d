#include "reference/ReferenceCheck.h"

#include <gtest/gtest.h>

#include <cfenv>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(ReferenceTable, EveryReachableInputGivesTheTableResults) {
    EXPECT_EQ(countReferenceMismatches(stdout), 0);
}

TEST(ReferenceTable, EveryProposalOfTheTableIsMadeAgain) {
    EXPECT_EQ(countProposalMismatches(stdout), 0);
}

// The results owe nothing to the floating-point unit's rounding mode.
TEST(ReferenceTable, TheSameInEveryRoundingMode) {
    const int saved = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        if (std::fesetround(mode) != 0) continue;  // WebAssembly rounds to nearest only
        EXPECT_EQ(countReferenceMismatches(stdout), 0) << "rounding mode " << mode;
        EXPECT_EQ(countProposalMismatches(stdout), 0) << "rounding mode " << mode;
    }
    std::fesetround(saved);
}

#ifdef _WIN32
// A thread made with CreateThread starts with the x87 unit at 53-bit
// precision, where the old long double arithmetic went one off near halves.
// The check runs there as the thread starts, and again with 53 bits set
// explicitly in case the system started the thread otherwise.
struct ThreadRun {
    int precisionBits = 0;
    int mismatches = -1;
    int mismatchesAt53Bits = -1;
    int proposalMismatchesAt53Bits = -1;
};

DWORD WINAPI runInThread(LPVOID arg) {
    auto& run = *static_cast<ThreadRun*>(arg);
    unsigned short control;
    asm volatile("fnstcw %0" : "=m"(control));
    const int field = (control >> 8) & 3;
    run.precisionBits = field == 0 ? 24 : field == 2 ? 53 : 64;
    run.mismatches = countReferenceMismatches(stdout);
    const unsigned short at53 = static_cast<unsigned short>((control & ~0x300u) | 0x200u);
    asm volatile("fldcw %0" : : "m"(at53));
    run.mismatchesAt53Bits = countReferenceMismatches(stdout);
    run.proposalMismatchesAt53Bits = countProposalMismatches(stdout);
    return 0;
}

TEST(ReferenceTable, TheSameInAThreadMadeWithCreateThread) {
    ThreadRun run;
    const HANDLE thread = CreateThread(nullptr, 0, runInThread, &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    std::printf("x87 precision in the new thread: %d bits\n", run.precisionBits);
    EXPECT_EQ(run.mismatches, 0);
    EXPECT_EQ(run.mismatchesAt53Bits, 0);
    EXPECT_EQ(run.proposalMismatchesAt53Bits, 0);
}
#endif

}  // namespace
