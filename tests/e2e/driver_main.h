// The main of the drivers of the windowed tiers: DRIVER [gtest options]
// PATH_OF_GAME. `init` takes the game's path and sets up what the tests share;
// whatever it throws, and a missing path, end the run with status 2.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <iostream>

template <typename Init>
int RunDriver(int argc, char** argv, Init init) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " [gtest options] PATH_OF_GAME\n";
        return 2;
    }
    try {
        init(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
