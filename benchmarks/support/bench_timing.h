#pragma once
// Medians of repeated runs for the benchmarks: the wall time and the processor
// time of the program's thread (what a loaded machine stretches less).
#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

inline double Bench_Thread_Cpu_Ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Bench_Timing {
    double wall = 0, cpu = 0;  // ms
};

inline Bench_Timing Bench_Median_Ms(int runs, const std::function<void()>& body) {
    std::vector<double> ms, cpuMs;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        const double c = Bench_Thread_Cpu_Ms();
        t.start();
        body();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        cpuMs.push_back(Bench_Thread_Cpu_Ms() - c);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    return {ms[ms.size() / 2], cpuMs[cpuMs.size() / 2]};
}
