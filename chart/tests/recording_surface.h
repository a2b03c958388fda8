/*
 * Turns a drawing into a list of plain values that a test can compare. Each drawing call on
 * RecordingSurface goes through Record, which appends an Operation, so the list keeps the order of
 * the calls. The free functions build expected operations of the same form for the other side of
 * the comparison. The list is never cleared, so a test that wants the calls of one drawing alone
 * needs a new surface.
 */
#pragma once
// A Surface that records every call with its arguments, for checking exactly what a
// drawing asks of the surface. Text widths come from a fixed advance per byte.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "canvas/surface.h"

namespace chart::testing {

struct Operation {
  std::string name;
  std::vector<int> args;
  std::string text;  // the text of TextOut, TextWidth and SetFontName
  // Name, arguments and text must all agree, so calls with swapped coordinates count as different.
  bool operator==(const Operation&) const = default;
};

// Gives failed comparisons a readable form, such as TextOut(3, 4, "k"). An empty text is still
// shown as "" for TextOut and TextWidth, where it was a real argument.
inline std::ostream& operator<<(std::ostream& out, const Operation& op) {
  out << op.name << '(';
  for (std::size_t i = 0; i < op.args.size(); ++i) out << (i == 0 ? "" : ", ") << op.args[i];
  if (!op.text.empty() || op.name == "TextOut" || op.name == "TextWidth") {
    out << (op.args.empty() ? "" : ", ") << '"' << op.text << '"';
  }
  return out << ')';
}

// The expected calls, spelled like the surface's operations.
inline Operation PenWidth(int width) { return {"SetPenWidth", {width}, ""}; }
// Colours are cast to int just as the surface's overrides cast them; the two casts must stay alike
// for expected and recorded calls to compare equal.
inline Operation PenColor(canvas::TColor color) { return {"SetPenColor", {static_cast<int>(color)}, ""}; }
inline Operation BrushColor(canvas::TColor color) { return {"SetBrushColor", {static_cast<int>(color)}, ""}; }
inline Operation FontHeight(int height) { return {"SetFontHeight", {height}, ""}; }
inline Operation FontName(const std::string& face) { return {"SetFontName", {}, face}; }
inline Operation MoveTo(int x, int y) { return {"MoveTo", {x, y}, ""}; }
inline Operation LineTo(int x, int y) { return {"LineTo", {x, y}, ""}; }
inline Operation Rectangle(int x1, int y1, int x2, int y2) { return {"Rectangle", {x1, y1, x2, y2}, ""}; }
inline Operation TextOut(int x, int y, const std::string& s) { return {"TextOut", {x, y}, s}; }
inline Operation TextWidth(const std::string& s) { return {"TextWidth", {}, s}; }

class RecordingSurface : public canvas::Surface {
 public:
  explicit RecordingSurface(int advance_per_byte = 20) : advance_per_byte_(advance_per_byte) {}

  // Returns a reference to the live list: it shows later calls too and is valid only as long as
  // the surface.
  const std::vector<Operation>& Operations() const { return operations_; }

  void SetPenColor(canvas::TColor color) override { Record("SetPenColor", {static_cast<int>(color)}); }
  void SetPenWidth(int width) override { Record("SetPenWidth", {width}); }
  void SetBrushColor(canvas::TColor color) override { Record("SetBrushColor", {static_cast<int>(color)}); }
  void SetFontHeight(int height) override { Record("SetFontHeight", {height}); }
  void SetFontName(const std::string& face) override { Record("SetFontName", {}, face); }
  void MoveTo(int x, int y) override { Record("MoveTo", {x, y}); }
  void LineTo(int x, int y) override { Record("LineTo", {x, y}); }
  void Rectangle(int x1, int y1, int x2, int y2) override { Record("Rectangle", {x1, y1, x2, y2}); }
  void TextOut(int x, int y, const std::string& s) override { Record("TextOut", {x, y}, s); }
  // Measuring is recorded although it draws nothing, so an extra measurement changes the list. The
  // width counts bytes, not characters: at the default advance of 20 a "k" is 20 wide, and "σ",
  // two bytes in UTF-8, is 40.
  int TextWidth(const std::string& s) override {
    Record("TextWidth", {}, s);
    return static_cast<int>(s.size()) * advance_per_byte_;
  }

 private:
  void Record(const char* name, std::vector<int> args, std::string text = {}) {
    operations_.push_back({name, std::move(args), std::move(text)});
  }

  int advance_per_byte_;
  std::vector<Operation> operations_;
};

}  // namespace chart::testing
