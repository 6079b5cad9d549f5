// Printing a figure line.
#include "bench/figure.h"

#include <cstdio>

// Prints one result to stdout, the value rounded to four significant digits, with the verdict the
// caller has already reached.
void PrintFigure(const std::string& figure, double value, const std::string& unit, const std::string& target,
                 bool pass) {
    std::printf("%s: measured %.4g %s, target %s, %s\n", figure.c_str(), value, unit.c_str(), target.c_str(),
                pass ? "PASS" : "MISS");
    // Piped output is buffered, so the line is pushed out at once.
    std::fflush(stdout);
}
