#include <classlib/boundary.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

long Halve(int number, const wchar_t*) {
    return number % 2 == 0 ? number / 2 : throw std::runtime_error("odd");
}

TEST(Boundary, ASlotAnswersItsFailureInsteadOfThrowing) {
    long (*const slot)(int, const wchar_t*) = util::GuardedSlot<&Halve>;
    EXPECT_EQ(slot(8, nullptr), 4);
    EXPECT_EQ(slot(7, nullptr), -1);
}

} // namespace
