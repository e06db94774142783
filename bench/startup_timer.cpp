// Times the start of two programs side by side: from just before each is
// started until it reports its first painted window (see first_paint_probe),
// and its peak memory. Runs alternate between the two so that both see the
// same machine load.
//
// Usage: startup_timer RUNS PROGRAM BASELINE

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
  double startup_ms;
  double peak_mib;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, reads the time it prints at its first paint, and waits
// for it to end.
std::optional<Sample> RunOnce(const char* program) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    // The platform's warnings would drown the figures.
    if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    return std::nullopt;
  }
  const long long painted = std::atoll(output.c_str());
  return Sample{static_cast<double>(painted - started) / 1e6,
                static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Summary {
  double startup_ms;
  double fastest_ms;
  double peak_mib;
};

Summary Summarise(const std::vector<Sample>& samples) {
  std::vector<double> times, peaks;
  for (const Sample& s : samples) {
    times.push_back(s.startup_ms);
    peaks.push_back(s.peak_mib);
  }
  return {Median(times), *std::min_element(times.begin(), times.end()),
          Median(peaks)};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<Sample> program, baseline;
  RunOnce(argv[2]);  // warm the file cache for both
  RunOnce(argv[3]);
  for (int i = 0; i < runs; ++i) {
    const auto a = RunOnce(argv[2]);
    const auto b = RunOnce(argv[3]);
    if (!a || !b) {
      std::fprintf(stderr, "a program failed to start or to report\n");
      return 1;
    }
    program.push_back(*a);
    baseline.push_back(*b);
  }
  const Summary p = Summarise(program), b = Summarise(baseline);
  std::printf("%-22s %14s %14s %16s\n", "start-up", "median ms", "fastest ms",
              "peak memory MiB");
  std::printf("%-22s %14.1f %14.1f %16.1f\n", "calculator", p.startup_ms,
              p.fastest_ms, p.peak_mib);
  std::printf("%-22s %14.1f %14.1f %16.1f\n", "bare Qt window", b.startup_ms,
              b.fastest_ms, b.peak_mib);
  std::printf(
      "ratio (calculator / bare): start-up %.2fx, peak memory %.2fx"
      " over %d runs each\n",
      p.startup_ms / b.startup_ms, p.peak_mib / b.peak_mib, runs);
  return 0;
}
