// Collecting medians from the benchmark runs.
#include "bench/median_reporter.h"

#include <iostream>
#include <vector>

// Runs the registered benchmarks and keeps their median times for lookup afterwards.
// RunInterleaved hands the reporter to the library, which calls ReportRuns with results; that
// fills the map MedianNs reads, so a lookup before the run gives 0.
MedianReporter::MedianReporter() : benchmark::ConsoleReporter(OO_Tabular) {
    SetOutputStream(&std::cerr);
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        // The time comes in the run's own unit: for milliseconds the multiplier is 1e3, so the
        // factor is 1e6.
        const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The bare function name leaves out suffixes such as the real-time mark, but variants of
        // one function would overwrite each other.
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime() * toNs;
    }
}

double MedianReporter::MedianNs(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? 0.0 : found->second;
}

void RunInterleaved(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    // Our defaults come first so that the command line can still override them.
    args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
