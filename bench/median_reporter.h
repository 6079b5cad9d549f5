// A Google Benchmark reporter that prints the usual table to stderr and keeps
// the median real time of every benchmark, so a program can set one benchmark
// against its baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    MedianReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // Median real time per iteration in nanoseconds, by the benchmark's name; 0 if it did not run.
    double MedianNs(const std::string& name) const;

  private:
    std::map<std::string, double> medians_;
};

// Runs the benchmarks given on the command line with repetitions interleaved at
// random, so a slow spell of the machine touches a benchmark and its baseline alike.
void RunInterleaved(int argc, char** argv, MedianReporter& reporter);
