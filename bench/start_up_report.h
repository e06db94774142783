#ifndef BREVALON_BENCH_START_UP_REPORT_H_
#define BREVALON_BENCH_START_UP_REPORT_H_

#include <time.h>

#include <optional>
#include <sstream>
#include <string>

namespace brevalon::bench {

// What the first-paint hook tells the start-up timer about one start, as one
// line of text, the fields in this order separated by blanks.
struct StartUpReport {
  long long painted_ns;  // the monotonic clock once the first paint is shown
  long paint_peak_kib;   // VmHWM then
  long long first_key_wait_ns;
  long long longest_key_wait_ns;
  long run_peak_kib;  // VmHWM once the start-up work is done
};

// The environment variable that names the file descriptor the hook writes
// its report to; the timer sets it for the programs it starts.
inline constexpr char kReportFdVariable[] = "BREVALON_BENCH_REPORT_FD";

inline long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline std::string Format(const StartUpReport& report) {
  std::ostringstream out;
  out << report.painted_ns << ' ' << report.paint_peak_kib << ' '
      << report.first_key_wait_ns << ' ' << report.longest_key_wait_ns << ' '
      << report.run_peak_kib << '\n';
  return out.str();
}

inline std::optional<StartUpReport> Parse(const std::string& text) {
  std::istringstream in(text);
  StartUpReport report{};
  if (!(in >> report.painted_ns >> report.paint_peak_kib >>
        report.first_key_wait_ns >> report.longest_key_wait_ns >>
        report.run_peak_kib)) {
    return std::nullopt;
  }
  return report;
}

}  // namespace brevalon::bench

#endif  // BREVALON_BENCH_START_UP_REPORT_H_
