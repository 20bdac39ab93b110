/*
 * Runs all the tests, with FailTestsOnErrors called before the first.
 */
#include <gmock/gmock.h>

#include "support/ExpectedErrors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    flushpoint::FailTestsOnErrors();
    return RUN_ALL_TESTS();
}
