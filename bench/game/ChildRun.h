#pragma once
// Runs a measurement in a forked child, so that its peak memory is its own and not the high-water
// mark of the benchmarks before it: the child's figures come back through a pipe, and its peak
// resident size and CPU time from the kernel's account of it.

#include <functional>
#include <map>
#include <string>

namespace sup::bench {

struct ChildFigures {
    std::map<std::string, double> values;  // what the child reported
    double peakRssMegabytes = 0;
    double cpuSeconds = 0;  // the child's user and system time, every thread of it
    std::string error;      // the child failed or reported a failure
};

// `measure` runs in the child and fills the figures (or sets `error`).
ChildFigures RunInChild(const std::function<void(ChildFigures&)>& measure);

}  // namespace sup::bench
