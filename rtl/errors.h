#pragma once
// The run-time library's error types. Each kind is its own type and is raised from
// exactly one place: the Raise... functions below. what() is the message in UTF-8.

#include <exception>
#include <string>

namespace rtl {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// Floating-point conditions that the x87 unit reports as errors.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EOverflow : public EMathError {
 public:
  using EMathError::EMathError;
};
class EInvalidOp : public EMathError {
 public:
  using EMathError::EMathError;
};
class EZeroDivide : public EMathError {
 public:
  using EMathError::EMathError;
};

class ERangeError : public Exception {
 public:
  using Exception::Exception;
};
class EOutOfMemory : public Exception {
 public:
  using Exception::Exception;
};
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

namespace messages {
inline constexpr const char* kOverflow = "浮動小数点数のオーバーフロー";
inline constexpr const char* kInvalidOp = "浮動小数点数の無効な演算";
inline constexpr const char* kZeroDivide = "浮動小数点数の 0 による除算";
inline constexpr const char* kRangeError = "範囲チェックエラー";
inline constexpr const char* kOutOfMemory = "メモリが足りません";
}  // namespace messages

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseOutOfMemory();
// "'<text>' は浮動小数点数ではありません"
[[noreturn]] void RaiseNotAFloat(const std::string& text);
// "'<text>' は整数ではありません"
[[noreturn]] void RaiseNotAnInteger(const std::string& text);

}  // namespace rtl
