#pragma once
// The standard controls: a static text (TLabel), a one-line edit box (TEdit) and a
// push button (TButton). They take their form's font.

#include <memory>
#include <string>

#include "platform/control.h"

namespace platform {

class TLabel : public TControl {
 public:
  explicit TLabel(TForm* parent);
  ~TLabel() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // On (the default): the label sizes itself to its caption's advance width and the
  // height of a line of its font whenever the caption or the font changes.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

  peer::Label& Peer() const override { return *peer_; }
  void ParentFontChanged() override;

 protected:
  // Moves the label; with AutoSize its size stays that of its caption.
  void SetScaledBounds(const peer::Bounds& bounds) override;

 private:
  void AdjustSize();

  std::unique_ptr<peer::Label> peer_;
  std::string caption_;
  bool auto_size_ = true;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TForm* parent);
  ~TEdit() override;

  std::string Text() const;
  void SetText(const std::string& text);

  peer::Edit& Peer() const override { return *peer_; }

 private:
  std::unique_ptr<peer::Edit> peer_;
};

// A click, by the mouse or by Space or Enter while the button has the focus, runs
// OnClick. An error that escapes OnClick goes to the application's error dialog.
class TButton : public TWinControl {
 public:
  explicit TButton(TForm* parent);
  ~TButton() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  TNotifyEvent OnClick;
  // Runs OnClick; an error passes to the caller. (A click from the window system runs
  // it through the application's event dispatch.)
  void Click();

  peer::Button& Peer() const override { return *peer_; }

 private:
  std::unique_ptr<peer::Button> peer_;
};

}  // namespace platform
