// Benchmarks compare two pieces of work in the same run, so that their ratio holds on any machine.
#pragma once

#include "host/sample_host.h"

#include <functional>
#include <optional>
#include <string_view>

namespace bench {

// Something to time. `units` is how many calls, cells or the like one run of it makes.
struct Work {
    std::function<void()> run;
    double units = 1;
};

// Times the two in turns and prints the ratio of their medians, per unit. With a target it also says ok or MISS.
// With `wholeRun` the line also gives how long one run of the measured work takes.
void Compare(std::string_view name, const Work& measured, const Work& baseline, std::optional<double> atMost,
             bool wholeRun = false);
// Prints a figure that is no time, such as a count of allocations.
void Report(std::string_view name, double figure, double atMost);

// Keeps the compiler from dropping the computation of a value.
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

using Body = void (*)(host::SampleHost& sample);
bool Register(std::string_view name, Body body);

} // namespace bench

// Defines a benchmark. Its body has a fresh sample host, `sample`.
#define BENCHMARK(name)                                                                                                \
    static void name(host::SampleHost& sample);                                                                        \
    static const bool name##Registered = bench::Register(#name, name);                                                 \
    static void name([[maybe_unused]] host::SampleHost& sample)
