#include "reference/ReferenceCheck.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(ReferenceTable, EveryReachableInputGivesTheTableResults) {
    EXPECT_EQ(countReferenceMismatches(stdout), 0);
}

#ifdef _WIN32
// A thread made with CreateThread starts with the x87 unit at 53-bit
// precision; the results must not depend on it.
TEST(ReferenceTable, TheSameInAThreadMadeWithCreateThread) {
    int mismatches = -1;
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](LPVOID result) -> DWORD {
            *static_cast<int*>(result) = countReferenceMismatches(stdout);
            return 0;
        },
        &mismatches, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
