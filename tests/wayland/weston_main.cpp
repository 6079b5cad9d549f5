// Runs the Wayland tier: weston_tests [gtest options] PATH_OF_GAME, with the
// displays run_in_weston.sh names.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/wayland/weston_fixture.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [gtest options] PATH_OF_GAME\n";
        return 2;
    }
    try {
        InitWestonDisplays(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
