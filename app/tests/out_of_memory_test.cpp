// Out of memory through the GO command: the program runs in a child process whose
// address space is capped, a large N asks for a table it cannot have, the error dialog
// says so, and the next GO draws as usual.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>

#include "app/main_form.h"
#include "platform/application.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/qt/testing/message_box_closer.h"
#include "test_support/sanitizers.h"

namespace {

constexpr rlim_t kAddressSpace = rlim_t{3} << 30;  // the table for N = 400,000,000 needs 6.4 GB

// The child's side: run the window, click GO twice, and write what happened to `out`.
[[noreturn]] void RunProgramWithCappedMemory(int out) {
  const rlimit limit{kAddressSpace, kAddressSpace};
  if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "binomial";
  char* argv[] = {name, nullptr};
  QApplication qt_application(argc, argv);
  std::string report;
  {
    platform::TApplication application;
    application.Initialize();
    application.CreateForm(Form1);
    Form1->Show();
    platform::testing::MessageBoxCloser closer;
    const auto go = [](const char* n, const char* p) {
      Form1->NEdit->SetText(n);
      Form1->PEdit->SetText(p);
      QTest::mouseClick(platform::qt::WidgetOf(*Form1->GOButton), Qt::LeftButton);
    };
    go("400000000", "0.5");
    for (const auto& box : closer.Shown()) report += "dialog:" + box.text.toStdString() + "\n";
    go("5", "0.5");
    report += "dialogs after the second GO:" + std::to_string(closer.Shown().size()) + "\n";
    const platform::Raster& picture = Form1->Image1->Bitmap()->Pixels();
    // The middle bar of B(5, 0.5) is grey at the middle of the chart area.
    const bool drew = picture.Pixel(picture.Width() * 45 / 100, picture.Height() * 80 / 100) == 0x969696;
    report += std::string("drew:") + (drew ? "yes" : "no") + "\n";
  }
  if (write(out, report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(3);
  _exit(0);
}

TEST(OutOfMemory, GoShowsTheMessageAndTheProgramGoesOn) {
  if (test_support::kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space and cannot run under a cap";
  }
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(pipe_ends[0]);
    RunProgramWithCappedMemory(pipe_ends[1]);
  }
  close(pipe_ends[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << report;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(report,
            "dialog:メモリが足りません.\n"
            "dialogs after the second GO:1\n"
            "drew:yes\n");
}

}  // namespace
