#include "rtl/file_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_support/row_name.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WriteFileBytesTest : public ::testing::Test {
 protected:
  // A fresh folder of the test's own under the system's temporary folder.
  WriteFileBytesTest() {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("file_output_test." + std::to_string(random()));
    fs::create_directories(dir_);
  }
  ~WriteFileBytesTest() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(WriteFileBytesTest, CreatesAFileWithTheBytesAndReplacesAnOlderOne) {
  const fs::path file = dir_ / "chart.png";
  const std::vector<std::uint8_t> first = {0x89, 'P', 'N', 'G', 0, 255, 10, 13};
  rtl::WriteFileBytes(file.string(), first);
  EXPECT_EQ(ReadAll(file), first);
  // A shorter content leaves nothing of the longer one behind.
  const std::vector<std::uint8_t> second = {1, 2};
  rtl::WriteFileBytes(file.string(), second);
  EXPECT_EQ(ReadAll(file), second);
}

TEST_F(WriteFileBytesTest, TakesUtf8Names) {
  const std::string name = (dir_ / "二項分布.png").string();
  rtl::WriteFileBytes(name, std::vector<std::uint8_t>{42});
  EXPECT_EQ(ReadAll(fs::path(std::u8string(name.begin(), name.end()))), std::vector<std::uint8_t>{42});
}

// The reasons are the system's texts for the error numbers these cases give (root
// ignores permission bits, so none of them relies on those).
struct UnwritableCase {
  const char* name;
  const char* path;  // relative ones are taken inside the test's folder
  int error;
};

class UnwritableFile : public WriteFileBytesTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFile, RaisesTheErrorWithThePathAndTheSystemsReason) {
  const UnwritableCase& c = GetParam();
  fs::create_directory(dir_ / "folder");
  const std::string path = c.path[0] == '/' ? std::string(c.path) : (dir_ / c.path).string();
  try {
    rtl::WriteFileBytes(path, std::vector<std::uint8_t>(100'000, 7));
    FAIL() << "no error for " << path;
  } catch (const rtl::EFileWriteError& error) {
    EXPECT_EQ(error.Path(), path);
    const std::string reason = std::generic_category().message(c.error);
    EXPECT_EQ(error.Reason(), reason);
    EXPECT_EQ(std::string(error.what()), "Cannot write \"" + path + "\": " + reason);
  }
}

const UnwritableCase kUnwritableCases[] = {
    {"MissingFolder", "no/such/folder/x.png", ENOENT},
#if defined(_WIN32)
    // Windows refuses to open a folder as a file.
    {"NameOfAFolder", "folder", EACCES},
#else
    {"NameOfAFolder", "folder", EISDIR},
    {"FullDevice", "/dev/full", ENOSPC},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableFile, ::testing::ValuesIn(kUnwritableCases), test_support::RowName);

}  // namespace
