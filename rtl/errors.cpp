/*
 * Turns each kind of run-time failure into a throw of its exception type; the two conversion
 * failures share EConvertError and differ only in the message, which quotes the text.
 */
#include "rtl/errors.h"

namespace rtl {

void RaiseOverflow() { throw EOverflow(messages::kOverflow); }
void RaiseInvalidOp() { throw EInvalidOp(messages::kInvalidOp); }
void RaiseZeroDivide() { throw EZeroDivide(messages::kZeroDivide); }
void RaiseRangeError() { throw ERangeError(messages::kRangeError); }
void RaiseOutOfMemory() { throw EOutOfMemory(messages::kOutOfMemory); }
void RaiseNotAFloat(const std::string& text) { throw EConvertError("'" + text + "' は浮動小数点数ではありません"); }
void RaiseNotAnInteger(const std::string& text) { throw EConvertError("'" + text + "' は整数ではありません"); }

}  // namespace rtl
