// What every program of the system (the program itself, its demo maker, the test and benchmark
// programs) sets in its own process before anything else runs.
#pragma once

namespace talvero {

// Keeps the system's time zone in TZ unless the environment names one: without TZ, glibc reads
// /etc/localtime again at every local-time conversion (each mktime looks the file up), which
// costs more than most of the work around a date.
void FijaZonaHoraria();

} // namespace talvero
