#pragma once
// The x87 unit runs with every exception masked (a trap would be a signal, not an error
// the window can show). These checks turn the masked results back into the errors the
// unit would have raised: a NaN from finite operands is an invalid operation, an
// infinity from finite operands is an overflow. Underflow and inexact stay silent.

#include "rtl/errors.h"
#include "rtl/extended.h"

namespace rtl {

// Pass a result computed from finite operands; returns it unchanged or raises.
inline extended Checked(extended result) {
  if (!IsFinite(result)) [[unlikely]] {
    if (IsNan(result)) RaiseInvalidOp();
    RaiseOverflow();
  }
  return result;
}

// a / b with the unit's division rules: 0/0 is invalid, x/0 a division by zero.
inline extended CheckedDivide(extended a, extended b) {
  if (b == 0) {
    if (a == 0 || IsNan(a)) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  return Checked(a / b);
}

}  // namespace rtl
