// Runs the end-to-end tests: e2e_tests [gtest options] PATH_OF_GAME, on the X
// server named by DISPLAY (run_in_xvfb.sh starts a private one).
#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/test_environment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [gtest options] PATH_OF_GAME\n";
        return 2;
    }
    try {
        InitTestEnvironment(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
