#pragma once
// What a window-system backend provides for the platform classes: one small peer
// interface per kind of window or control, and the functions that create them. The
// classes of this layer hold their peer and forward to it.
//
// The backends, each a folder of platform/ chosen by BINOMIAL_BACKEND: qt/ (Qt 6
// Widgets, Linux), win32/ (the Windows API and GDI), web/ (a page in a browser, in
// WebAssembly), and memory/ (a window system in memory for the tests, in one file, with
// its testing/ folder). A backend <b> that runs the program is this list, each role in a
// file of the same name in every such backend:
//   CMakeLists.txt       the library platform_<b> from the core's objects and its own,
//                        aliased platform_backend; the entry's object library aliased
//                        platform_backend_program; the global property
//                        BINOMIAL_BACKEND_PACKAGING naming the folder that packages the
//                        program for its platform
//   <b>_backend.cpp      every New... function below, headed by the optional interfaces
//                        (the end of this file) that the backend implements
//   native_peer.h        NativePeer, the toolkit's handle behind every peer, the form's too
//   <b>_application      the Application peer: the event loop and the error box
//   <b>_form             the Form peer; its DesktopForm services call the two helpers below
//   <b>_controls         the control bases <B>Control and <B>WinControl (a tab stop), and
//                        the Label, Edit and Button peers
//   <b>_image            the Image peer, with DesktopImage and KeyboardImage
//   <b>_text_window      the TextWindow peer: a secondary window of read-only text
//   <b>_choice_dialog    AskChoice: the modal dialog that asks for a text and a choice
//   <b>_raster, _colors, _locale, _screen, and _font where the toolkit has fonts to make
//   <b>_clipboard        free helpers that put an image or text on the clipboard
//   <b>_save_dialog      a free helper that asks for the file to save
//   <b>_main.cpp         the program's entry (main(), wWinMain, the page's start), which
//                        calls ProgramMain (platform/program_entry.h)
//   testing/             its platform::testing::TestDriver (platform_<b>_testing), and
//                        backend_test.cmake: add_backend_test, how a test program runs there
// The peer classes are declared in the backend's headers, and its factory makes them.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/color.h"

namespace platform {

enum TWindowState { wsNormal, wsMaximized };

namespace peer {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};

struct Position {
  int left = 0;
  int top = 0;
  bool operator==(const Position&) const = default;
};

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

class Form;

class Application {
 public:
  virtual ~Application() = default;
  // Full path of the running executable, UTF-8.
  virtual std::string ExecutablePath() const = 0;
  // Dispatches events until Quit().
  virtual void Run() = 0;
  // Ends the loop of Run(); the application calls it only while Run() dispatches.
  virtual void Quit() = 0;
  // Modal box with the stop icon and one OK button, owned by owner, which cannot be
  // used while the box is up (null: a box of its own); returns when the user has closed it.
  virtual void ShowErrorBox(Form* owner, const std::string& title, const std::string& text) = 0;
};

// A child control; bounds are relative to the client area of its form.
class Control {
 public:
  virtual ~Control() = default;
  virtual void SetBounds(const Bounds& bounds) = 0;
  virtual Bounds GetBounds() const = 0;
  // Paints what is pending, now.
  virtual void Update() = 0;
};

// A control that takes the keyboard focus.
class WinControl : public Control {
 public:
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
};

class Label : public Control {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // Advance width of text and height of a line, in the label's current font.
  virtual Extent TextExtent(const std::string& text) const = 0;
};

class Edit : public WinControl {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

class Button : public WinControl {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
};

class Image : public Control {
 public:
  // The raster to show unscaled from the top-left corner, or null for nothing. It must
  // come from NewRaster() and outlive the peer or the next call.
  virtual void SetPicture(const Raster* picture) = 0;
  // Schedules a repaint.
  virtual void Invalidate() = 0;
};

// A top-level window: position of its outer frame on the screen, size of its client area.
class Form {
 public:
  virtual ~Form() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetOuterPosition(int left, int top) = 0;
  virtual Position OuterPosition() const = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual Extent ClientSize() const = 0;
  virtual void SetColor(TColor color) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  // Height of a line of text (ascent + descent) in the window's current font, in pixels.
  virtual int TextHeight() const = 0;
  // Returns once the window system has applied the state, or after a bounded wait
  // when it does not (no window manager).
  virtual void SetWindowState(TWindowState state) = 0;
  virtual TWindowState WindowState() const = 0;
  // Keyboard focus moves through the controls in this order.
  virtual void SetTabOrder(const std::vector<WinControl*>& order) = 0;
  virtual void Show() = 0;
  virtual bool Visible() const = 0;
  // Closes the window as its close command does: the form's on_close handler runs.
  virtual void Close() = 0;
  virtual void Update() = 0;
  // handler runs with the new resolution in pixels per inch whenever the window's
  // changes: moved onto a screen of another, or the user rescaled its screen. The window
  // system resizes the window itself, if at all, only after handler has returned; null:
  // nothing runs.
  virtual void SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) = 0;
};

std::unique_ptr<Application> NewApplication();
// The decimal separator of the user's regional settings (UTF-8), or "" when unreadable.
std::string UserDecimalSeparator();
// The resolution of the screen the windows open on, in pixels per inch. Window
// positions, sizes and font heights are all in that screen's own pixels.
int ScreenPixelsPerInch();
// class_name names the window's class (the form's class, "TForm1") where the window
// system has window classes. on_close runs when the window has been closed, by Close()
// or by the user.
std::unique_ptr<Form> NewForm(const std::string& class_name, std::function<void()> on_close);
std::unique_ptr<Label> NewLabel(Form& parent);
std::unique_ptr<Edit> NewEdit(Form& parent);
std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click);
std::unique_ptr<Image> NewImage(Form& parent);
// A raster in the display's colour depth, filled white.
std::unique_ptr<Raster> NewRaster(int width, int height);

// A secondary window beside a form, not modal, that shows a text for reading: the
// window is filled by a read-only multi-line text control, whose text the user can select
// and copy and screen readers read as text. Escape in it, its close box or Close() hide
// it; on_close runs then. It stays on top of its owner form and goes with it.
class TextWindow {
 public:
  virtual ~TextWindow() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // text: UTF-8, lines separated by "\n". The window sizes itself to show every line
  // whole, within the screen; the selection starts over.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  // Shows the window, or raises it where it is already shown, and gives it the focus.
  virtual void Show() = 0;
  virtual bool Visible() const = 0;
  virtual void Close() = 0;
};

std::unique_ptr<TextWindow> NewTextWindow(Form& owner, std::function<void()> on_close);

// What a choice dialog asks for: a text typed in an edit box, and one of a few choices.
struct ChoiceRequest {
  std::string title;          // the dialog's caption
  std::string text_label;     // the edit box's label: "q = "
  std::string text;           // what the edit box holds when the dialog opens
  std::string choices_label;  // the name of the group of choices: "Find"
  std::vector<std::string> choices;
  std::size_t chosen = 0;  // the choice selected when the dialog opens
  std::string note;        // one line of text below the choices
  bool operator==(const ChoiceRequest&) const = default;
};

// What the user left in a choice dialog on OK.
struct ChoiceAnswer {
  std::string text;
  std::size_t chosen = 0;
  bool operator==(const ChoiceAnswer&) const = default;
};

// A modal dialog over owner, in the platform's own style: the labelled edit box (with the
// focus, its text selected), the choices as a named group of radio buttons, the note, and
// OK and Cancel; Enter is OK, Escape and the close box cancel. Returns what the user left
// in it on OK, nothing on cancel; owner takes no input while it is up.
std::optional<ChoiceAnswer> AskChoice(Form& owner, const ChoiceRequest& request);

// ---- Desktop services ----------------------------------------------------------------
// What users of a desktop program expect around its window: a tooltip, a context menu,
// the Copy command and the clipboard, the save dialog, names for screen readers, and an
// image that the keyboard reaches.
// Each is an interface that a peer may implement besides its own; the layer asks for it
// with dynamic_cast (platform/desktop_services.h) and does without it where the backend
// has none, so a backend takes these on one at a time and needs nothing else to build.

// One command of a context menu.
struct MenuEntry {
  std::string caption;
  // Runs when the entry is chosen, once the menu has closed.
  std::function<void()> action;
  // Asked each time the menu opens; null: always enabled.
  std::function<bool()> enabled;
  // A check item: asked each time the menu opens whether it shows its check mark; null: a
  // plain command.
  std::function<bool()> checked;
};

// What the save dialog asks for.
struct SaveFileRequest {
  std::string title;        // the dialog's caption
  std::string file_name;    // the name it suggests, without a folder
  std::string filter_name;  // "PNG images"
  std::string extension;    // "png": the filter is *.png, and a name typed without it gets it
};

// A control with a name for screen readers.
class AccessibleControl {
 public:
  // A new name is announced as well (the platform's name-change event), so that a screen
  // reader speaks it when the control has the focus.
  virtual void SetAccessibleName(const std::string& name) = 0;

 protected:
  ~AccessibleControl() = default;
};

// An image with a tooltip and a context menu of its own.
class DesktopImage {
 public:
  // source gives the tooltip for the pointer resting at pixel (x, y) of the control,
  // "" for none; null: no tooltips.
  virtual void SetToolTipSource(std::function<std::string(int x, int y)> source) = 0;
  // The menu that the context-menu click or key opens over the control; empty: none.
  virtual void SetContextMenu(std::vector<MenuEntry> entries) = 0;

 protected:
  ~DesktopImage() = default;
};

// The keys that move through values along a control, as a slider's do; with Shift, the
// keys that extend a selection from there (a list's); Escape, which drops it.
enum class NavigationKey {
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kShiftLeft,
  kShiftRight,
  kShiftHome,
  kShiftEnd,
  kEscape,
};

// An image the keyboard reaches, with a tooltip that the program places.
class KeyboardImage {
 public:
  // keys runs for each navigation key pressed while the image has the focus. While it
  // is set, the image is a tab stop after the form's other controls, and the
  // context-menu keys (Shift+F10, the menu key) open its context menu there; null: the
  // image is no tab stop.
  virtual void SetNavigationKeys(std::function<void(NavigationKey)> keys) = 0;
  // Shows text as the tooltip at pixel (x, y) of the control, as the pointer resting
  // there would, until the image loses the focus or the pointer brings its own; "" hides it.
  virtual void ShowToolTipAt(int x, int y, const std::string& text) = 0;

 protected:
  ~KeyboardImage() = default;
};

// What the pointer (a mouse's main button, a pen) does on an image while pressed.
enum class PointerDrag { kPress, kMove, kRelease };

// An image that reports the pointer's press, its moves while pressed, and its release.
class DraggableImage {
 public:
  // drag runs with each, at pixel (x, y) of the control; null: nothing runs.
  virtual void SetPointerDrag(std::function<void(PointerDrag, int x, int y)> drag) = 0;

 protected:
  ~DraggableImage() = default;
};

// A top-level window that reaches the clipboard and the save dialog.
class DesktopForm {
 public:
  // command runs when the user gives the Copy command (Ctrl+C) in the window, unless the
  // focused control has a Copy of its own (an edit box copies its text); null: nothing.
  virtual void SetCopyCommand(std::function<void()> command) = 0;
  // Puts picture on the clipboard as an image, pixel for pixel.
  virtual void CopyImageToClipboard(const Raster& picture) = 0;
  // Puts text (UTF-8, each line ending in "\n") on the clipboard as text, its lines
  // ending as the platform's text clipboard has them.
  virtual void CopyTextToClipboard(const std::string& text) = 0;
  // The platform's save dialog, owned by this window: the chosen file's path (UTF-8), or
  // nothing when the user cancels. Before an existing file is chosen the dialog asks for
  // the user's confirmation itself.
  virtual std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) = 0;

 protected:
  ~DesktopForm() = default;
};

// A top-level window that is a page with an address (the web backend): the program reads
// values from the address's fragment, the part after "#" that no server sees, and writes
// them back there.
class AddressedForm {
 public:
  // The page's address without its fragment.
  virtual std::string PageAddress() const = 0;
  // The fragment without its "#", as the address has it (percent-encoded), "" for none.
  virtual std::string AddressFragment() const = 0;
  // handler runs once the window is shown where the address has a fragment, and whenever
  // the fragment changes while the page is open (a link followed); null: nothing.
  virtual void SetOnAddressFragment(std::function<void()> handler) = 0;
  // Makes fragment the address's, without an entry in the browser's history.
  virtual void ReplaceAddressFragment(const std::string& fragment) = 0;

 protected:
  ~AddressedForm() = default;
};

}  // namespace peer
}  // namespace platform
