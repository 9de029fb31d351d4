#pragma once
// The process's memory as the benchmarks report it: the peak resident set
// since the start, and the resident set now (whose growth over a run shows
// what the run keeps).

#include <sys/resource.h>

#include <cstdio>

namespace zem::Banc {

// Peak resident memory, kilobytes.
inline long MemoireMaximaleKo() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

inline double MemoireMaximaleMo() { return static_cast<double>(MemoireMaximaleKo()) / 1024; }

// Resident memory now, megabytes (0 where the system does not say).
inline double MemoireResidenteMo() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, residentes = 0;
  const int lus = std::fscanf(f, "%ld %ld", &pages, &residentes);
  std::fclose(f);
  return lus == 2 ? static_cast<double>(residentes) * 4096 / (1024 * 1024) : 0;
}

}  // namespace zem::Banc
