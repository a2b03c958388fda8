#pragma once
// The control peers in a browser: real HTML elements in the form's client area (a span,
// a text input, a button), named for screen readers by aria-label.

#include <functional>
#include <string>

#include "platform/peers.h"
#include "platform/web/native_peer.h"

namespace platform::web {

class WebForm;

template <class Interface>
class WebControl : public Interface, public NativePeer, public peer::AccessibleControl {
 public:
  WebControl(peer::Form& parent, int element);
  ~WebControl() override;
  WebControl(const WebControl&) = delete;
  WebControl& operator=(const WebControl&) = delete;

  int Element() const override { return element_; }

  void SetBounds(const peer::Bounds& bounds) override;
  peer::Bounds GetBounds() const override { return bounds_; }
  void Update() override {}
  void SetAccessibleName(const std::string& name) override;

 protected:
  const WebForm& Form() const { return form_; }

 private:
  const WebForm& form_;
  int element_;
  peer::Bounds bounds_;
};

template <class Interface>
class WebWinControl : public WebControl<Interface> {
 public:
  using WebControl<Interface>::WebControl;
  void SetFocus() override;
  bool Focused() const override;
};

class WebLabel final : public WebControl<peer::Label> {
 public:
  explicit WebLabel(peer::Form& parent);
  void SetCaption(const std::string& caption) override;
  peer::Extent TextExtent(const std::string& text) const override;
};

class WebEdit final : public WebWinControl<peer::Edit> {
 public:
  explicit WebEdit(peer::Form& parent);
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

// Space and Enter press the focused button, as the browser's own buttons do.
class WebButton final : public WebWinControl<peer::Button> {
 public:
  WebButton(peer::Form& parent, std::function<void()> on_click);
  ~WebButton() override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }

 private:
  std::string caption_;
};

}  // namespace platform::web
