// The program started where there is no display to open: one line on stderr and a
// non-zero exit code, instead of the toolkit's abort.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
  int exit_code = -1;
  std::string stderr_text;
};

// Runs the program under env with the given arguments, capturing stderr only.
Outcome RunProgram(const std::string& env_arguments) {
  const std::string command = "env " + env_arguments + " '" BINOMIAL_EXECUTABLE "' 2>&1 >/dev/null </dev/null";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) outcome.stderr_text += buffer.data();
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  return outcome;
}

TEST(Startup, WithoutAnyDisplaySaysSoInOneLine) {
  const Outcome outcome = RunProgram("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
  EXPECT_NE(outcome.exit_code, 0);
  EXPECT_NE(outcome.exit_code, -1) << "the program did not exit normally";
  EXPECT_EQ(outcome.stderr_text, "binomial: no display found (DISPLAY is not set); start it from a desktop session\n");
}

TEST(Startup, EmptyDisplayCountsAsNone) {
  const Outcome outcome = RunProgram("-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.stderr_text, "binomial: no display found (DISPLAY is not set); start it from a desktop session\n");
}

TEST(Startup, AnUnreachableDisplayIsOneLineToo) {
  const Outcome outcome = RunProgram("-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.stderr_text,
            "binomial: cannot open the display DISPLAY=:987 (could not connect to display :987); "
            "start it from a desktop session\n");
}

}  // namespace
