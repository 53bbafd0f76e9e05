// Compares the whole-process cost of two programs: runs them in pairs, the
// order alternating from pair to pair, and prints the median wall time of
// each and the median of the per-pair ratios.
//
//   startup_ratio [--pairs=N] [PROGRAM BASELINE]
//
// Both programs are started without arguments, their standard streams on
// /dev/null. The ratio is informative: the exit status is 0 unless a
// program cannot be run.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultPairs = 2000;
// Untimed runs first, so that both programs start from a warm page cache.
constexpr int kWarmUpRuns = 20;

// File actions that put stdin, stdout and stderr of a child on /dev/null.
class SilentStreams {
 public:
  SilentStreams() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null",
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null",
                                     O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
  }
  ~SilentStreams() { posix_spawn_file_actions_destroy(&actions_); }
  SilentStreams(const SilentStreams&) = delete;
  SilentStreams& operator=(const SilentStreams&) = delete;

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// A program under measurement and the wall times of its timed runs.
struct Program {
  const char* path;
  std::vector<double> milliseconds;
};

double monotonic_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 +
         static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs PATH to its end; returns its wall time in milliseconds, or nothing
// (after one error line) when it could not be started or was killed.
std::optional<double> time_one_run(const char* path,
                                   const SilentStreams& streams) {
  std::array<char*, 2> argv{const_cast<char*>(path), nullptr};
  pid_t child = 0;
  const double start = monotonic_ms();
  const int spawn_error =
      posix_spawn(&child, path, streams.get(), nullptr, argv.data(), environ);
  if (spawn_error != 0) {
    std::fprintf(stderr, "startup_ratio: cannot run %s: %s\n", path,
                 std::strerror(spawn_error));
    return std::nullopt;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    std::fprintf(stderr, "startup_ratio: lost %s: %s\n", path,
                 std::strerror(errno));
    return std::nullopt;
  }
  const double elapsed = monotonic_ms() - start;
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "startup_ratio: %s killed by signal %d\n", path,
                 WTERMSIG(status));
    return std::nullopt;
  }
  return elapsed;
}

double median(std::vector<double> values) {
  const auto middle = values.begin() + values.size() / 2;
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 != 0) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

std::string_view base_name(std::string_view path) {
  return path.substr(path.find_last_of('/') + 1);
}

std::optional<int> parse_pairs(std::string_view argument) {
  constexpr std::string_view kOption = "--pairs=";
  if (!argument.starts_with(kOption)) return std::nullopt;
  argument.remove_prefix(kOption.size());
  int pairs = 0;
  const auto [end, error] = std::from_chars(
      argument.data(), argument.data() + argument.size(), pairs);
  if (error != std::errc{} || end != argument.data() + argument.size() ||
      pairs < 1)
    return std::nullopt;
  return pairs;
}

// Times both programs over PAIRS pairs; false if one could not be run.
bool measure(Program& program, Program& baseline, int pairs,
             const SilentStreams& streams) {
  for (int run = 0; run < kWarmUpRuns; ++run)
    for (const Program* warm : {&program, &baseline})
      if (!time_one_run(warm->path, streams)) return false;
  for (int pair = 0; pair < pairs; ++pair) {
    const bool program_first = pair % 2 == 0;
    for (Program* timed : program_first ? std::array{&program, &baseline}
                                        : std::array{&baseline, &program}) {
      const auto elapsed = time_one_run(timed->path, streams);
      if (!elapsed) return false;
      timed->milliseconds.push_back(*elapsed);
    }
  }
  return true;
}

std::vector<double> pair_ratios(const Program& program,
                                const Program& baseline) {
  std::vector<double> ratios;
  ratios.reserve(program.milliseconds.size());
  std::ranges::transform(program.milliseconds, baseline.milliseconds,
                         std::back_inserter(ratios), std::divides<>{});
  return ratios;
}

int usage() {
  std::fprintf(stderr,
               "usage: startup_ratio [--pairs=N] [PROGRAM BASELINE]\n"
               "defaults: %s %s, %d pairs\n",
               STARTUP_RATIO_PROGRAM, STARTUP_RATIO_BASELINE, kDefaultPairs);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  int pairs = kDefaultPairs;
  std::vector<const char*> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("-")) {
      const auto parsed = parse_pairs(argument);
      if (!parsed) return usage();
      pairs = *parsed;
    } else {
      paths.push_back(argv[i]);
    }
  }
  if (paths.empty()) paths = {STARTUP_RATIO_PROGRAM, STARTUP_RATIO_BASELINE};
  if (paths.size() != 2) return usage();

  Program program{paths[0], {}};
  Program baseline{paths[1], {}};
  const SilentStreams streams;
  if (!measure(program, baseline, pairs, streams)) return EXIT_FAILURE;

  const std::string_view program_name = base_name(program.path);
  const std::string_view baseline_name = base_name(baseline.path);
  std::printf("%.*s %.2f ms, %.*s %.2f ms, ratio %.2f (median of %d pairs)\n",
              static_cast<int>(program_name.size()), program_name.data(),
              median(program.milliseconds),
              static_cast<int>(baseline_name.size()), baseline_name.data(),
              median(baseline.milliseconds),
              median(pair_ratios(program, baseline)), pairs);
  return EXIT_SUCCESS;
}
