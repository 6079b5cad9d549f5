// The one line each benchmark prints per figure, in the form the bench script
// collects: "<figure>: measured <value> <unit>, target <target>, <PASS|MISS>".
// Supporting numbers go to stderr so that stdout holds the figures only.
#pragma once

#include <string>

void PrintFigure(const std::string& figure, double value, const std::string& unit, const std::string& target,
                 bool pass);
