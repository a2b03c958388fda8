// The in-memory backend: every peer of the platform layer, and the New... functions
// that make them, in this one file (memory_backend.h says what the world records).
// Optional services it implements (peers.h), recorded for the tests to read:
//   accessible names  AccessibleControl, on every control
//   tooltip and context menu of the chart  DesktopImage, on the image
//   navigation keys and a placed tooltip  KeyboardImage, on the image
//   the pointer's drag  DraggableImage, on the image
//   clipboard and save dialog  DesktopForm, on the form
//   the page's address  AddressedForm, on forms made while the world has a page
// Its text window keeps its text and whether it is shown; the user's Escape is Close().
// Its choice dialogs are recorded and answered from the world's queue of answers.
// and for the tests: a click by the user (ClickablePeer), a change of the window's
// resolution (ResolutionChangingPeer).

#include "platform/memory/memory_backend.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "canvas/testing/memory_raster.h"

namespace platform::memory {

// Created on first use and never moved: a reference to it stays valid across ResetWorld(), which
// assigns new contents to the same object.
World& TheWorld() {
  static World world;
  return world;
}

// The focused pointer lives outside the world and is not reset here; the control it points to
// clears it when destroyed.
void ResetWorld() { TheWorld() = World(); }

namespace {

// Text metrics of the in-memory font: half the height per byte, the height tall.
int LineHeight(const FontSpec& font) { return font.height == 0 ? 8 : std::abs(font.height); }
// Counted per byte, so a two-byte UTF-8 character is twice as wide. Height -13 gives a line of 13
// and an advance of 6; height 0 gives 8 and 4; height 1 would give 0 and is raised to 1.
int Advance(const FontSpec& font) { return std::max(LineHeight(font) / 2, 1); }

class MemoryForm;
MemoryForm* active_form = nullptr;

// Run() works through the world's pending events and Quit() only raises a flag that Run() looks at
// between events, so the event that quits still finishes.
class MemoryApplication final : public peer::Application {
 public:
  // Application, forms and controls append to the same list, so it shows the order of destruction.
  // A form captioned "Main" with one label leaves "control", then "Main", because TForm destroys
  // its components first.
  ~MemoryApplication() override { TheWorld().destroyed.emplace_back("application"); }
  std::string ExecutablePath() const override { return TheWorld().executable_path; }
  void Run() override;
  void Quit() override {
    // Thrown before the counter and the flag change, so quit_calls leaves out the attempts that
    // failed.
    if (!TheWorld().quit_failure.empty()) throw std::runtime_error(TheWorld().quit_failure);
    ++TheWorld().quit_calls;
    TheWorld().quit_requested = true;
  }
  void ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) override;
};

// Stands in for a window with plain fields: setters store, getters return what was stored, and the
// desktop services write to the world. A page form adds its own behaviour through Shown().
class MemoryForm : public peer::Form, public peer::DesktopForm, public ResolutionChangingPeer {
 public:
  explicit MemoryForm(std::function<void()> on_close) : on_close_(std::move(on_close)) {}
  ~MemoryForm() override {
    // The command is keyed by this form's address, which a later form may be given again, so it
    // must not outlast the form.
    TheWorld().desktop.copy_commands.erase(this);
    TheWorld().destroyed.push_back(caption_);
    if (active_form == this) active_form = nullptr;
  }

  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void SetOuterPosition(int left, int top) override { position_ = {left, top}; }
  peer::Position OuterPosition() const override { return position_; }
  void SetClientSize(int width, int height) override { client_ = {width, height}; }
  peer::Extent ClientSize() const override { return client_; }
  void SetColor(TColor color) override { color_ = color; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  int TextHeight() const override { return LineHeight(font_); }

  // Maximising happens at once: no window manager to wait for.
  void SetWindowState(TWindowState state) override {
    // Maximising twice would otherwise save the maximised bounds as the ones to restore.
    if (state == state_) return;
    state_ = state;
    if (state == wsMaximized) {
      // With a 1024 by 768 screen, a form at (10, 20) of 300 by 200 goes to (0, 0) and 1024 by
      // 768, and gets (10, 20) and 300 by 200 back in the normal state.
      restored_ = {position_, client_};
      position_ = {0, 0};
      client_ = {TheWorld().screen_width, TheWorld().screen_height};
    } else {
      position_ = restored_.first;
      client_ = restored_.second;
    }
  }
  TWindowState WindowState() const override { return state_; }
  void SetTabOrder(const std::vector<peer::WinControl*>& order) override { tab_order_ = order; }
  void Show() override {
    visible_ = true;
    active_form = this;
    Shown();
  }
  bool Visible() const override { return visible_; }
  void Close() override {
    // A hidden form ignores Close(), so on_close_ runs once for each time the form was shown.
    if (!visible_) return;
    // Cleared before on_close_ runs, so a handler that calls Close() again returns at once.
    visible_ = false;
    if (active_form == this) active_form = nullptr;
    if (on_close_) on_close_();
  }
  void Update() override { TheWorld().paints.push_back(caption_); }
  void SetOnResolutionChanged(std::function<void(int)> handler) override {
    on_resolution_changed_ = std::move(handler);
  }
  // The window keeps its size: no window system here to suggest another.
  void ChangeResolutionByUser(int pixels_per_inch) override {
    // Runs the handler before returning, so the form is already laid out anew when the test goes
    // on.
    if (on_resolution_changed_) on_resolution_changed_(pixels_per_inch);
  }

  void SetCopyCommand(std::function<void()> command) override {
    // Null erases the entry rather than storing an empty function: a form found in the map has a
    // command that can be called.
    if (command) {
      TheWorld().desktop.copy_commands[this] = std::move(command);
    } else {
      TheWorld().desktop.copy_commands.erase(this);
    }
  }
  void CopyImageToClipboard(const Raster& picture) override {
    // The pixels are copied row by row into one block, so later drawing on the picture does not
    // change the clipboard.
    ClipboardImage image{picture.Width(), picture.Height(), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
      // Row y starts at y * width: for a picture 4 wide, row 2 fills elements 8 to 11. The factors
      // are widened first so that the product is not computed in int.
      picture.ReadRow(y, std::span(image.pixels)
                             .subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
                                      static_cast<std::size_t>(image.width)));
    }
    TheWorld().desktop.clipboard = std::move(image);
    // The clipboard holds either an image or text, so each copy clears the other kind.
    TheWorld().desktop.clipboard_text.reset();
  }
  // Kept as given: the line ends stay "\n".
  void CopyTextToClipboard(const std::string& text) override {
    TheWorld().desktop.clipboard_text = text;
    TheWorld().desktop.clipboard.reset();
  }
  std::optional<std::string> AskSaveFileName(const peer::SaveFileRequest& request) override {
    TheWorld().desktop.save_requests.push_back(request);
    // The answer is not used up: each request gets the same one until the test changes it, unlike
    // the queue behind AskChoice.
    return TheWorld().desktop.save_answer;
  }

  const FontSpec& Font() const { return font_; }

 protected:
  // Called at the end of Show(), when the form already counts as visible.
  virtual void Shown() {}

 private:
  std::function<void()> on_close_;
  std::function<void(int)> on_resolution_changed_;
  std::string caption_;
  peer::Position position_;
  peer::Extent client_;
  TColor color_ = 0;
  FontSpec font_;
  TWindowState state_ = wsNormal;
  // Meaningful only while the form is maximised; the next maximising overwrites it.
  std::pair<peer::Position, peer::Extent> restored_;
  std::vector<peer::WinControl*> tab_order_;
  bool visible_ = false;
};

// Keeps no address of its own: it reads and writes the world's page, which therefore has to stay
// set while the form is used.
class MemoryPage final : public MemoryForm, public peer::AddressedForm {
 public:
  using MemoryForm::MemoryForm;
  ~MemoryPage() override {
    // The page may have gone with a reset of the world, so it is checked first. The handler is
    // dropped so that the page cannot call into a form that no longer exists.
    if (TheWorld().page) TheWorld().page->on_fragment = nullptr;
  }
  std::string PageAddress() const override { return TheWorld().page->address; }
  std::string AddressFragment() const override { return TheWorld().page->fragment; }
  void SetOnAddressFragment(std::function<void()> handler) override {
    TheWorld().page->on_fragment = std::move(handler);
  }
  void ReplaceAddressFragment(const std::string& fragment) override {
    // Only stored and recorded: on_fragment does not run for a change made by the program itself.
    TheWorld().page->fragment = fragment;
    TheWorld().page->replaced.push_back(fragment);
  }

 private:
  void Shown() override {
    if (TheWorld().page->fragment.empty()) return;
    // Queued rather than called, so the handler runs from Run() after Show() has returned, and one
    // set in between is still found. The event captures nothing and looks up page and handler
    // again, as either may be gone by then.
    TheWorld().pending.emplace_back([] {
      if (TheWorld().page && TheWorld().page->on_fragment) TheWorld().page->on_fragment();
    });
  }
};

void MemoryApplication::Run() {
  World& world = TheWorld();
  // Ends when the queue is empty instead of waiting for more, so a test cannot hang here. Events
  // left behind by a quit stay queued.
  while (!world.quit_requested && !world.pending.empty()) {
    // Taken out of the queue before it runs, because an event may add others and so move the
    // stored elements. Those added run in this same loop.
    auto event = std::move(world.pending.front());
    world.pending.erase(world.pending.begin());
    event();
  }
  // Lowered again so that a later Run() is not ended by this quit.
  world.quit_requested = false;
}

void MemoryApplication::ShowErrorBox(peer::Form* owner, const std::string& title, const std::string& text) {
  // An error box without an owner is recorded with an empty owner caption.
  TheWorld().error_boxes.push_back({title, text, owner != nullptr ? owner->Caption() : ""});
}

// One focus for all forms: setting it on a control takes it from the one before, since Focused()
// only compares with this pointer.
peer::WinControl* focused = nullptr;

// Adds bounds and an accessible name to whichever peer interface it is given. Deriving from
// AccessibleControl is what lets the dynamic_cast in SetAccessibleName succeed for every control
// here.
template <class Interface>
class MemoryControl : public Interface, public peer::AccessibleControl {
 public:
  // The cast to a reference throws std::bad_cast for a form that is not a MemoryForm, so parent_
  // is valid from here on. The form must outlive the control.
  explicit MemoryControl(peer::Form& parent) : parent_(dynamic_cast<MemoryForm&>(parent)) {}
  ~MemoryControl() override {
    TheWorld().destroyed.emplace_back("control");
    DesktopRecord& desktop = TheWorld().desktop;
    // These entries are keyed by address, and erasing a key that is absent does nothing, so labels
    // and edits can take the same path as images.
    desktop.accessible_names.erase(this);
    desktop.tool_tip_sources.erase(this);
    desktop.context_menus.erase(this);
    desktop.navigation_keys.erase(this);
    desktop.placed_tool_tips.erase(this);
  }
  void SetBounds(const peer::Bounds& bounds) override { bounds_ = bounds; }
  peer::Bounds GetBounds() const override { return bounds_; }
  void Update() override { TheWorld().paints.push_back("control"); }
  void SetAccessibleName(const std::string& name) override { TheWorld().desktop.accessible_names[this] = name; }

 protected:
  const MemoryForm& Parent() const { return parent_; }

 private:
  MemoryForm& parent_;
  peer::Bounds bounds_;
};

template <class Interface>
class MemoryWinControl : public MemoryControl<Interface> {
 public:
  using MemoryControl<Interface>::MemoryControl;
  ~MemoryWinControl() override {
    // Keeps focused from pointing at a destroyed control.
    if (focused == this) focused = nullptr;
  }
  // Works on a form not yet shown too, which TForm::Show() relies on when it sets the focus first.
  void SetFocus() override { focused = this; }
  bool Focused() const override { return focused == this; }
};

class MemoryLabel final : public MemoryControl<peer::Label> {
 public:
  using MemoryControl::MemoryControl;
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  peer::Extent TextExtent(const std::string& text) const override {
    // The parent's font is read at each call, so a label measured after a font change gets the new
    // size. With height 16, "Save" is 4 * 8 = 32 wide and 16 tall.
    const FontSpec& font = Parent().Font();
    return {static_cast<int>(text.size()) * Advance(font), LineHeight(font)};
  }

 private:
  std::string caption_;
};

class MemoryEdit final : public MemoryWinControl<peer::Edit> {
 public:
  using MemoryWinControl::MemoryWinControl;
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

class MemoryButton final : public MemoryWinControl<peer::Button>, public ClickablePeer {
 public:
  MemoryButton(peer::Form& parent, std::function<void()> on_click)
      : MemoryWinControl(parent), on_click_(std::move(on_click)) {}
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  // A click takes the focus, as a pressed button does.
  void ClickByUser() override {
    // The focus moves before the handler runs, so the handler already sees the button as focused.
    SetFocus();
    if (on_click_) on_click_();
  }

 private:
  std::function<void()> on_click_;
  std::string caption_;
};

// The three optional interfaces are found by dynamic_cast from the image's peer, so dropping one
// here turns its services into calls that do nothing.
class MemoryImage final : public MemoryControl<peer::Image>,
                          public peer::DesktopImage,
                          public peer::KeyboardImage,
                          public peer::DraggableImage {
 public:
  using MemoryControl::MemoryControl;
  void SetPicture(const Raster* picture) override {
    if (picture != nullptr) {
      // The pointer is recorded, not the pixels, so the raster has to stay alive until another
      // picture or null is set; TImage does this before it frees its bitmaps.
      TheWorld().pictures[this] = picture;
    } else {
      TheWorld().pictures.erase(this);
    }
  }
  // Nothing to repaint: the recorded pointer leads to the live raster, so a reader sees the latest
  // drawing.
  void Invalidate() override {}
  void SetToolTipSource(std::function<std::string(int x, int y)> source) override {
    TheWorld().desktop.tool_tip_sources[this] = std::move(source);
  }
  void SetContextMenu(std::vector<peer::MenuEntry> entries) override {
    TheWorld().desktop.context_menus[this] = std::move(entries);
  }
  void SetNavigationKeys(std::function<void(peer::NavigationKey)> keys) override {
    // As with the Copy command, null removes the entry, so an image in the map always has a
    // handler to call.
    if (keys) {
      TheWorld().desktop.navigation_keys[this] = std::move(keys);
    } else {
      TheWorld().desktop.navigation_keys.erase(this);
    }
  }
  void ShowToolTipAt(int x, int y, const std::string& text) override {
    // Each call replaces the last one, and hiding leaves an entry with empty text.
    TheWorld().desktop.placed_tool_tips[this] = {x, y, text};
  }
  void SetPointerDrag(std::function<void(peer::PointerDrag, int, int)> drag) override {
    if (drag) {
      TheWorld().desktop.pointer_drags[this] = std::move(drag);
    } else {
      TheWorld().desktop.pointer_drags.erase(this);
    }
  }
};

class MemoryTextWindow final : public peer::TextWindow {
 public:
  explicit MemoryTextWindow(std::function<void()> on_close) : on_close_(std::move(on_close)) {}
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }
  void Show() override { visible_ = true; }
  bool Visible() const override { return visible_; }
  void Close() override {
    // The same rule as for a form: only a visible window closes, and on_close_ runs with visible_
    // already false.
    if (!visible_) return;
    visible_ = false;
    if (on_close_) on_close_();
  }

 private:
  std::function<void()> on_close_;
  std::string caption_;
  std::string text_;
  bool visible_ = false;
};

}  // namespace

}  // namespace platform::memory

namespace platform::peer {

std::unique_ptr<Application> NewApplication() { return std::make_unique<memory::MemoryApplication>(); }
std::string UserDecimalSeparator() { return memory::TheWorld().decimal_separator; }
int ScreenPixelsPerInch() { return memory::TheWorld().pixels_per_inch; }
std::unique_ptr<Form> NewForm(const std::string& /*class_name*/, std::function<void()> on_close) {
  // Decided when the form is made: a page set in the world afterwards does not give an existing
  // form an address.
  if (memory::TheWorld().page) return std::make_unique<memory::MemoryPage>(std::move(on_close));
  return std::make_unique<memory::MemoryForm>(std::move(on_close));
}
std::unique_ptr<Label> NewLabel(Form& parent) { return std::make_unique<memory::MemoryLabel>(parent); }
std::unique_ptr<Edit> NewEdit(Form& parent) { return std::make_unique<memory::MemoryEdit>(parent); }
std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return std::make_unique<memory::MemoryButton>(parent, std::move(on_click));
}
std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<memory::MemoryImage>(parent); }
std::unique_ptr<TextWindow> NewTextWindow(Form& /*owner*/, std::function<void()> on_close) {
  return std::make_unique<memory::MemoryTextWindow>(std::move(on_close));
}
std::optional<ChoiceAnswer> AskChoice(Form& /*owner*/, const ChoiceRequest& request) {
  memory::DesktopRecord& desktop = memory::TheWorld().desktop;
  // Recorded before the answer is looked for, so a request without a prepared answer is seen too.
  desktop.choice_requests.push_back(request);
  // An empty queue gives no answer. With two answers queued, the first two calls take them in
  // order and the third gets nothing.
  if (desktop.choice_answers.empty()) return std::nullopt;
  std::optional<ChoiceAnswer> answer = std::move(desktop.choice_answers.front());
  desktop.choice_answers.erase(desktop.choice_answers.begin());
  return answer;
}
std::unique_ptr<Raster> NewRaster(int width, int height) {
  // A new raster starts out white, so pixels that were never drawn have a known colour.
  return std::make_unique<canvas::testing::MemoryRaster>(width, height, canvas::clWhite);
}

}  // namespace platform::peer
