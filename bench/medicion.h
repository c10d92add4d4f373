// What the benchmarks that compare a write with raw sqlite3 share: the processor time of this
// thread, one timed run (wall and processor seconds), and the median of the runs.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace talvero::bench {

// Seconds of processor time this thread has used: unlike the clock on the wall, it does not
// count the waits for the disk or for the other programs of a busy machine.
inline double cpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Times one run: wall and processor seconds.
template <typename F> void mide(F&& corre, std::vector<double>& pared, std::vector<double>& proceso)
{
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpu();
    corre();
    proceso.push_back(cpu() - c0);
    pared.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

} // namespace talvero::bench
