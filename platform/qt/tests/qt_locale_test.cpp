// The decimal separator comes from the locale the environment names, "." and "," alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/peers.h"

namespace {

namespace fs = std::filesystem;

bool LocaledefInstalled() { return std::system("command -v localedef >/dev/null 2>&1") == 0; }

// Names the locale through LC_ALL, as a user's session would, for one test.
class UserLocale : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("LC_ALL");
    unsetenv("LOCPATH");
    std::error_code ignored;
    if (!locale_folder_.empty()) fs::remove_all(locale_folder_, ignored);
  }

  // Compiles a German locale (decimal comma) into a private folder that LOCPATH names,
  // so the test does not depend on the locales a machine happens to have installed.
  // Returns what went wrong, or nothing.
  std::string MakeCommaLocale() {
    std::string folder = (fs::temp_directory_path() / "user_locale_test_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return "no temporary folder";
    locale_folder_ = folder;
    const fs::path locale = locale_folder_ / "de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + locale.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    if (!fs::exists(locale / "LC_NUMERIC")) return "\"" + command + "\" failed with status " + std::to_string(status);
    setenv("LOCPATH", locale_folder_.c_str(), 1);
    return {};
  }

  fs::path locale_folder_;
};

TEST_F(UserLocale, CLocaleGivesAPoint) {
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(platform::peer::UserDecimalSeparator(), ".");
}

TEST_F(UserLocale, GermanLocaleGivesAComma) {
  if (!LocaledefInstalled()) GTEST_SKIP() << "localedef is not installed, so no locale with a decimal comma can be made";
  ASSERT_EQ(MakeCommaLocale(), "");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(platform::peer::UserDecimalSeparator(), ",");
}

TEST_F(UserLocale, UnknownLocaleIsUnreadable) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(platform::peer::UserDecimalSeparator(), "");
}

}  // namespace
