// Start-up time: first_paint_probe, which starts exactly as the program does and ends
// right after the main window's first paint, run as a child process. The time is the
// wall time from spawn to exit; first_paint_ms counts from spawn to the end of the
// first paint pass. Without a display the child runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/call_by_call.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string PlatformInUse() {
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  if (IsSet("QT_QPA_PLATFORM")) return std::string("QT_QPA_PLATFORM=") + std::getenv("QT_QPA_PLATFORM");
  if (IsSet("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  return std::string("DISPLAY=") + std::getenv("DISPLAY");
}

struct Run {
  bool painted = false;
  int status = -1;
  Clock::duration to_first_paint{};
  Clock::duration to_exit{};
};

// Starts the probe with its stdout on a pipe and its stderr (Qt's warnings) discarded;
// the first byte on the pipe marks the first paint.
Run StartAndWait() {
  Run run;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>(FIRST_PAINT_PROBE), nullptr};

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawn_error = posix_spawn(&child, FIRST_PAINT_PROBE, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawn_error != 0) {
    close(out[0]);
    return run;
  }
  char byte = 0;
  run.painted = read(out[0], &byte, 1) == 1;
  run.to_first_paint = Clock::now() - start;
  // Read what is left, so the child never blocks on a full pipe.
  char rest[256];
  while (read(out[0], rest, sizeof rest) > 0) {
  }
  waitpid(child, &run.status, 0);
  run.to_exit = Clock::now() - start;
  close(out[0]);
  return run;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  state.SetLabel(PlatformInUse());
  double first_paint_seconds = 0;
  for (auto _ : state) {
    const Run run = StartAndWait();
    if (!run.painted || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
      state.SkipWithError("first_paint_probe did not start, paint and exit cleanly");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(run.to_exit).count());
    first_paint_seconds += std::chrono::duration<double>(run.to_first_paint).count();
  }
  state.counters["first_paint_ms"] = benchmark::Counter(first_paint_seconds * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Apply(bench::CallByCall<20>);

}  // namespace
