/*
 * Ties each control peer to one page element: the constructor has the page make it, the setters
 * pass changes on by its number, and the destructor removes it. Clicks come back through the
 * handler that a button registers with Listen. A control keeps a reference to its form, so the
 * form must outlive it.
 */
#include "platform/web/web_controls.h"

#include <utility>

#include "platform/web/web_events.h"
#include "platform/web/web_form.h"
#include "platform/web/web_page.h"

namespace platform::web {

template <class Interface>
WebControl<Interface>::WebControl(peer::Form& parent, int element)
    : form_(dynamic_cast<const WebForm&>(parent)), element_(element) {}

template <class Interface>
WebControl<Interface>::~WebControl() {
  // The handler goes first: an event still queued for this element then finds none in Deliver and
  // is dropped.
  Forget(element_);
  page::Remove(element_);
}

template <class Interface>
void WebControl<Interface>::SetBounds(const peer::Bounds& bounds) {
  bounds_ = bounds;
  page::SetBounds(element_, bounds);
}

template <class Interface>
void WebControl<Interface>::SetAccessibleName(const std::string& name) {
  page::SetAccessibleName(element_, name);
}

template <class Interface>
void WebWinControl<Interface>::SetFocus() {
  page::Focus(this->Element());
}

template <class Interface>
bool WebWinControl<Interface>::Focused() const {
  return page::Focused(this->Element());
}

// The templates' members are defined only in this file, so each interface needs its instantiation
// here or linking fails; peer::Image serves WebImage.
template class WebControl<peer::Label>;
template class WebControl<peer::Edit>;
template class WebControl<peer::Button>;
template class WebControl<peer::Image>;
template class WebWinControl<peer::Edit>;
template class WebWinControl<peer::Button>;

WebLabel::WebLabel(peer::Form& parent)
    : WebControl(parent, page::NewControl(dynamic_cast<WebForm&>(parent).Element(), "label")) {}

void WebLabel::SetCaption(const std::string& caption) { page::SetText(Element(), caption); }

// Measures in the form's current font, so the result for the same text can change after SetFont.
peer::Extent WebLabel::TextExtent(const std::string& text) const { return page::TextExtent(Form().Font(), text); }

WebEdit::WebEdit(peer::Form& parent)
    : WebWinControl(parent, page::NewControl(dynamic_cast<WebForm&>(parent).Element(), "edit")) {}

void WebEdit::SetText(const std::string& text) { page::SetText(Element(), text); }

// Read from the page each time, as the user's typing changes it there.
std::string WebEdit::Text() const { return page::Text(Element()); }

WebButton::WebButton(peer::Form& parent, std::function<void()> on_click)
    : WebWinControl(parent, page::NewControl(dynamic_cast<WebForm&>(parent).Element(), "button")) {
  // The handler owns on_click and holds no pointer to the button, so a click that destroys the
  // button still runs to its end in Deliver's copy.
  Listen(Element(), [on_click = std::move(on_click)](const page::Event& event) {
    if (event.kind == page::EventKind::kClick) on_click();
  });
}

WebButton::~WebButton() { Forget(Element()); }

void WebButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  page::SetText(Element(), caption);
}

}  // namespace platform::web
