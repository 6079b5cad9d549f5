// Runs the Wayland tier: weston_tests [gtest options] PATH_OF_GAME, with the
// displays run_in_weston.sh names.
#include "tests/e2e/driver_main.h"
#include "tests/wayland/weston_fixture.h"

int main(int argc, char** argv) {
    return RunDriver(argc, argv, InitWestonDisplays);
}
