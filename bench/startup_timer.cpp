// Times the start of a program beside a yardstick program: each is started
// with the first-paint hook preloaded (see first_paint_hook.cpp), from just
// before it is started until its first window has been painted, with its
// peak memory then and over the run, and how long a key pressed right after
// that paint waits. Starts alternate between the two, program first, so that
// both meet the same machine load; two pairs warm the caches first.
//
// Usage: startup_timer PAIRS HOOK PROGRAM YARDSTICK

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/start_up_report.h"

namespace {

using brevalon::bench::MonotonicNanoseconds;

// The goals the program is held to beside the yardstick.
constexpr double kStartUpGoal = 1.10;
// The three memory and time goals bound the median of the per-pair ratios, program over yardstick;
// 1.05 lets the program's peak be at most 5% above the yardstick's.
constexpr double kPaintMemoryGoal = 1.05;
constexpr double kRunMemoryGoal = 1.15;
// Unlike the ratios above, this is an absolute bound in milliseconds on the program's own median
// longest key wait.
constexpr double kKeyWaitGoalMs = 5.0;

// Warm-up pairs run in full, and a failure in them still ends the run, but their samples are
// discarded.
constexpr int kWarmUpPairs = 2;
// The hook writes its report to this descriptor of the started program.
constexpr int kReportFd = 3;
// A start that has not reported by then has failed.
constexpr int kTimeoutMs = 30000;

// One start's report in milliseconds and MiB. start_up_ms counts from the timer's clock reading
// taken before fork, so fork, exec and loading are included.
struct Sample {
  double start_up_ms;
  double paint_peak_mib;
  double first_key_wait_ms;
  double longest_key_wait_ms;
  double run_peak_mib;
};

// If the file cannot be read, the three strings stay empty and the result is just two blanks.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// The pipe's write end carries O_CLOEXEC. Its dup2 copy at descriptor 3 does not, so only that
// copy survives execl, which is where the hook expects it.
[[noreturn]] void StartChild(const char* program, const char* hook,
                             int report_fd) {
  dup2(report_fd, kReportFd);
  // The platform's warnings would drown the figures.
  if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  // These setenv calls run after fork, so only the child's environment changes.
  setenv("LD_PRELOAD", hook, 1);
  setenv(brevalon::bench::kReportFdVariable, std::to_string(kReportFd).c_str(),
         1);
  // execl returns only on failure. _exit then skips the exit handlers copied from the timer, and
  // status 127 makes RunOnce discard the start.
  execl(program, program, static_cast<char*>(nullptr));
  _exit(127);
}

// Reads what the child writes until it closes the pipe or the time is up.
std::optional<std::string> ReadReport(int fd) {
  std::string text;
  // The deadline is fixed once, so the 30 s cover the whole report, not each read. Each poll waits
  // only for the time left.
  const long long deadline = MonotonicNanoseconds() + kTimeoutMs * 1000000LL;
  for (;;) {
    // Integer division rounds down, so less than 1 ms left counts as timed out.
    const long long left_ms = (deadline - MonotonicNanoseconds()) / 1000000;
    pollfd ready{fd, POLLIN, 0};
    // A poll timeout (0) or error (-1, also when a signal interrupts it) both end with no report.
    if (left_ms <= 0 || poll(&ready, 1, static_cast<int>(left_ms)) <= 0) {
      return std::nullopt;
    }
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Zero means every copy of the write end is closed; the text so far is the report, and Parse
    // rejects it if it is empty or short.
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

std::optional<Sample> ToSample(const std::string& text, long long started) {
  const auto report = brevalon::bench::Parse(text);
  if (!report) return std::nullopt;
  // painted_ns and started both come from CLOCK_MONOTONIC, so their difference is meaningful
  // across processes. For example, 5,350,000,000 minus 5,000,000,000 gives 350.0 ms.
  return Sample{static_cast<double>(report->painted_ns - started) / 1e6,
                static_cast<double>(report->paint_peak_kib) / 1024.0,
                static_cast<double>(report->first_key_wait_ns) / 1e6,
                static_cast<double>(report->longest_key_wait_ns) / 1e6,
                static_cast<double>(report->run_peak_kib) / 1024.0};
}

std::optional<Sample> RunOnce(const char* program, const char* hook) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
  // Read before fork so that the child's whole start is timed.
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) StartChild(program, hook, report[1]);
  // The parent must close its own write end, or read would never see end of file and every start
  // would wait out the timeout.
  close(report[1]);
  const std::optional<std::string> text =
      child > 0 ? ReadReport(report[0]) : std::nullopt;
  close(report[0]);
  if (child < 0) return std::nullopt;
  // A start that timed out is killed so that waitpid does not block on a program that never
  // reports.
  if (!text) kill(child, SIGKILL);
  int status = 0;
  // This waits for the program to exit, so the report's end-of-run peak is complete before the
  // next start.
  waitpid(child, &status, 0);
  // A start counts only with a report and exit status 0.
  if (!text || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return ToSample(*text, started);
}

// Takes a copy, so sorting leaves the caller's column untouched. An even count averages the middle
// two: {3,1,4,2} sorts to 1,2,3,4 and gives 2.5.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// `Field` is a pointer to a Sample member, such as &Sample::run_peak_mib.
template <typename Field>
std::vector<double> Column(const std::vector<Sample>& samples, Field field) {
  std::vector<double> column;
  for (const Sample& sample : samples) column.push_back(sample.*field);
  return column;
}

// Pairs are matched by index, so each ratio compares two starts that ran back to back under the
// same load. For example, ratios 1.02, 1.20 and 1.05 give a median of 1.05.
template <typename Field>
double MedianRatio(const std::vector<Sample>& program,
                   const std::vector<Sample>& yardstick, Field field) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < program.size(); ++i) {
    ratios.push_back(program[i].*field / yardstick[i].*field);
  }
  return Median(ratios);
}

double Max(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

void PrintRow(const char* name, const std::vector<Sample>& samples) {
  const std::vector<double> times = Column(samples, &Sample::start_up_ms);
  std::printf("%-10s %7.1f %7.1f %7.1f %7.1f %7.1f %7.2f %7.2f\n", name,
              Median(times), *std::min_element(times.begin(), times.end()),
              Max(times), Median(Column(samples, &Sample::paint_peak_mib)),
              Median(Column(samples, &Sample::run_peak_mib)),
              Median(Column(samples, &Sample::first_key_wait_ms)),
              Median(Column(samples, &Sample::longest_key_wait_ms)));
}

void PrintGoal(const char* what, double value, double goal, const char* unit) {
  // A value equal to its goal passes; only a larger one prints MISSED.
  std::printf("  %-38s %6.3f  (goal <= %.2f%s%s)\n", what, value, goal, unit,
              value <= goal ? "" : ", MISSED");
}

void PrintSummary(const std::vector<Sample>& program,
                  const std::vector<Sample>& yardstick) {
  std::printf("%-10s %23s %15s %15s\n", "", "time to paint, ms", "peak MiB",
              "key wait, ms");
  std::printf("%-10s %7s %7s %7s %7s %7s %7s %7s\n", "", "median", "min", "max",
              "paint", "end", "first", "longest");
  PrintRow("program", program);
  PrintRow("yardstick", yardstick);
  std::printf("medians of the %zu pairwise ratios, program / yardstick:\n",
              program.size());
  PrintGoal("time to the first painted window",
            MedianRatio(program, yardstick, &Sample::start_up_ms), kStartUpGoal,
            "");
  PrintGoal("peak memory at the first paint",
            MedianRatio(program, yardstick, &Sample::paint_peak_mib),
            kPaintMemoryGoal, "");
  PrintGoal("peak memory over the run",
            MedianRatio(program, yardstick, &Sample::run_peak_mib),
            kRunMemoryGoal, "");
  // The key-wait goal judges the program alone, not a ratio to the yardstick.
  const std::vector<double> waits =
      Column(program, &Sample::longest_key_wait_ms);
  std::printf("the program's longest key wait, in ms:\n");
  PrintGoal("median over the runs", Median(waits), kKeyWaitGoalMs, " ms");
  std::printf("  %-38s %6.3f\n", "longest in any run", Max(waits));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PAIRS HOOK PROGRAM YARDSTICK\n", argv[0]);
    return 2;
  }
  // atoi gives 0 for a non-number, and max lifts that to 1, so every column Median and Max see has
  // at least one value.
  const int pairs = std::max(1, std::atoi(argv[1]));
  const char* hook = argv[2];
  std::printf("load average before: %s\n", LoadAverage().c_str());
  std::vector<Sample> program, yardstick;
  for (int i = 0; i < kWarmUpPairs + pairs; ++i) {
    const auto a = RunOnce(argv[3], hook);
    const auto b = RunOnce(argv[4], hook);
    // Both starts run before the check; if both failed, the message names the program.
    if (!a || !b) {
      std::fprintf(stderr, "%s failed to start or to report its first paint\n",
                   a ? argv[4] : argv[3]);
      return 1;
    }
    if (i < kWarmUpPairs) continue;
    program.push_back(*a);
    yardstick.push_back(*b);
  }
  PrintSummary(program, yardstick);
  std::printf("load average after: %s\n", LoadAverage().c_str());
  return 0;
}
