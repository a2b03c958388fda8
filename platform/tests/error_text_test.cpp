/*
 * Checks by table how an error text gets its closing full stop and how a title is made from a
 * program's path. Both tests loop over rows of the same shape, and each row is traced by name so
 * that a failure shows which one it was.
 */
#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  const char* name;
  std::string input;
  std::string expected;
};

// The last byte decides: above '.' (0x2E) a full stop is added, otherwise the text stays as it is.
// So '/' (0x2F) gets one and '-' (0x2D) does not. The bytes of a non-ASCII UTF-8 character are
// 0x80 or more and must compare as unsigned, or they would count as below.
TEST(WithFullStop, AppendsAfterCharactersAboveTheFullStop) {
  const TextCase cases[] = {
      {"own message", "Invalid value for a", "Invalid value for a."},
      {"already ends in a full stop", "Invalid value for a.", "Invalid value for a."},
      {"empty text", "", ""},
      {"full stop alone", ".", "."},
      {"double-byte last character", "範囲チェックエラー", "範囲チェックエラー."},
      {"quote", "'x' は整数ではありません", "'x' は整数ではありません."},
      {"digit", "code 7", "code 7."},
      {"slash is just above the full stop", "a/", "a/."},
      {"hyphen is just below the full stop", "a-", "a-"},
      {"comma", "a,", "a,"},
      {"exclamation mark", "Stop!", "Stop!"},
      {"closing parenthesis", "(x)", "(x)"},
      {"blank", "a ", "a "},
      {"single ASCII letter", "a", "a."},
      {"three-byte character only", "エ", "エ."},
      {"two-byte character", "café", "café."},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::WithFullStop(c.input), c.expected);
  }
}

// The directory has to go before the cut at the first dot, or "/opt/v1.2/MyApp" would end inside
// "v1.2". The first character keeps its case, and a name that starts with a dot leaves an empty
// title.
TEST(ApplicationTitle, FileNameCutAtFirstDotWithTheRestInLowerCase) {
  const TextCase cases[] = {
      {"upper case with extension", "ABC.exe", "Abc"},
      {"several dots", "Plot.new.exe", "Plot"},
      {"no extension", "binomial", "binomial"},
      {"unix directory", "/work/main/build/app/binomial", "binomial"},
      {"windows directory", "C:\\Program Files\\Tools\\ABC.EXE", "Abc"},
      {"directory with dots", "/opt/v1.2/MyApp", "Myapp"},
      {"first letter stays lower case", "bINOMIAL.exe", "binomial"},
      {"digits and underscore", "X_1Y.bin", "X_1y"},
      {"leading dot", "/tmp/.hidden", ""},
      {"non-ASCII kept", "Ü-TOOL.exe", "Ü-tool"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::ApplicationTitle(c.input), c.expected);
  }
}

}  // namespace
