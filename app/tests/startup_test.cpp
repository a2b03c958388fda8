// The program started where there is no display to open: one line on stderr and a
// non-zero exit code (1), instead of the toolkit's abort.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <sys/wait.h>

#include "test_support/row_name.h"

namespace {

struct Outcome {
  // Stays -1 when the pipe cannot be opened or the command does not exit normally; a real exit
  // status is 0 to 255, so the two cannot be confused.
  int exit_code = -1;
  std::string stderr_text;
};

// Runs the program under env with the given arguments, capturing stderr only.
Outcome RunProgram(const std::string& env_arguments) {
  // The order of redirections matters: stderr is pointed at the pipe first, then stdout at
  // /dev/null; the other way round both would be discarded. env_arguments stays unquoted so that
  // the shell splits it into words.
  const std::string command = "env " + env_arguments + " '" BINOMIAL_EXECUTABLE "' 2>&1 >/dev/null </dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) outcome.stderr_text += buffer.data();
  // pclose waits for the command to end and returns a wait status, not the exit code, which has to
  // be extracted from it.
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  return outcome;
}

constexpr const char* kNoDisplayFound =
    "binomial: no display found (DISPLAY is not set); start it from a desktop session\n";

struct DisplayCase {
  const char* name;
  const char* env_arguments;
  const char* stderr_text;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name for the parameter.
void PrintTo(const DisplayCase& row, std::ostream* os) { *os << row.name; }

class WithoutAUsableDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WithoutAUsableDisplay, TheProgramSaysSoInOneLineAndFails) {
  const Outcome outcome = RunProgram(GetParam().env_arguments);
  EXPECT_EQ(outcome.exit_code, 1) << "(-1: the program did not exit normally)";
  // The whole of stderr is compared, so an extra line from the toolkit fails the test too.
  EXPECT_EQ(outcome.stderr_text, GetParam().stderr_text);
}

// Each row unsets WAYLAND_DISPLAY and QT_QPA_PLATFORM, so that the session running the tests
// cannot supply another display or platform.
INSTANTIATE_TEST_SUITE_P(
    Startup, WithoutAUsableDisplay,
    ::testing::Values(
        DisplayCase{"NoDisplayAtAll", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", kNoDisplayFound},
        DisplayCase{"EmptyDisplayCountsAsNone", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=", kNoDisplayFound},
        DisplayCase{"UnreachableDisplay", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987",
                    "binomial: cannot open the display DISPLAY=:987 (could not connect to display :987); "
                    "start it from a desktop session\n"}),
    test_support::RowName);

}  // namespace
