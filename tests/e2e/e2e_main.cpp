// Runs the end-to-end tests: e2e_tests [gtest options] PATH_OF_GAME, on the X
// server named by DISPLAY (run_in_xvfb.sh starts a private one).
#include "tests/e2e/driver_main.h"
#include "tests/e2e/test_environment.h"

int main(int argc, char** argv) {
    return RunDriver(argc, argv, InitTestEnvironment);
}
