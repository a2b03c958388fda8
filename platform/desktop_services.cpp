/*
 * Each function casts the peer of a control or form to the optional interface that carries one
 * service, and a null cast is how a backend without that service shows itself. A callback is moved
 * into a lambda that the peer receives, and the lambda runs it inside DispatchEvent. DispatchEvent
 * returns nothing and lets no exception out, so a callback with a result writes it to a local
 * variable that already holds the answer to give after an error.
 */
#include "platform/desktop_services.h"

#include <utility>

#include "platform/event_dispatch.h"

namespace platform {

void SetAccessibleName(TControl& control, const std::string& name) {
  if (auto* accessible = dynamic_cast<peer::AccessibleControl*>(&control.Peer())) accessible->SetAccessibleName(name);
}

void SetToolTipSource(TImage& image, std::function<std::string(int x, int y)> source) {
  auto* desktop = dynamic_cast<peer::DesktopImage*>(&image.Peer());
  if (desktop == nullptr) return;
  // Null must reach the peer as null. Wrapped like a real source, it would become a non-empty
  // function whose every call fails on the empty one inside.
  if (!source) {
    desktop->SetToolTipSource(nullptr);
    return;
  }
  desktop->SetToolTipSource([source = std::move(source)](int x, int y) {
    // Stays "" when source throws, so the window system gets the answer for no tooltip while the
    // error is reported.
    std::string text;
    DispatchEvent([&] { text = source(x, y); });
    return text;
  });
}

void SetContextMenu(TImage& image, std::vector<peer::MenuEntry> entries) {
  auto* desktop = dynamic_cast<peer::DesktopImage*>(&image.Peer());
  if (desktop == nullptr) return;
  for (peer::MenuEntry& entry : entries) {
    // The wrapper takes over the entry's own action, so the peer holds a self-contained function
    // and needs nothing from the caller's list afterwards.
    entry.action = [action = std::move(entry.action)] { DispatchEvent(action); };
    for (std::function<bool()>* state : {&entry.enabled, &entry.checked}) {
      // An entry without an enabled or checked test keeps the empty function, so the peer can
      // still tell that there is no test to ask.
      if (!*state) continue;
      *state = [asked = std::move(*state)] {
        // A test that throws counts as false: the entry then answers as not enabled or not
        // checked.
        bool result = false;
        DispatchEvent([&] { result = asked(); });
        return result;
      };
    }
  }
  desktop->SetContextMenu(std::move(entries));
}

void SetNavigationKeys(TImage& image, std::function<void(peer::NavigationKey)> keys) {
  auto* keyboard = dynamic_cast<peer::KeyboardImage*>(&image.Peer());
  if (keyboard == nullptr) return;
  if (!keys) {
    keyboard->SetNavigationKeys(nullptr);
    return;
  }
  keyboard->SetNavigationKeys([keys = std::move(keys)](peer::NavigationKey key) { DispatchEvent([&] { keys(key); }); });
}

void SetPointerDrag(TImage& image, std::function<void(peer::PointerDrag, int x, int y)> drag) {
  auto* draggable = dynamic_cast<peer::DraggableImage*>(&image.Peer());
  if (draggable == nullptr) return;
  if (!drag) {
    draggable->SetPointerDrag(nullptr);
    return;
  }
  draggable->SetPointerDrag(
      [drag = std::move(drag)](peer::PointerDrag what, int x, int y) { DispatchEvent([&] { drag(what, x, y); }); });
}

void ShowToolTipAt(TImage& image, int x, int y, const std::string& text) {
  // Goes through KeyboardImage, not the DesktopImage that SetToolTipSource uses, so a backend can
  // have one kind of tooltip without the other.
  if (auto* keyboard = dynamic_cast<peer::KeyboardImage*>(&image.Peer())) keyboard->ShowToolTipAt(x, y, text);
}

void SetCopyCommand(TForm& form, std::function<void()> command) {
  auto* desktop = dynamic_cast<peer::DesktopForm*>(&form.Peer());
  if (desktop == nullptr) return;
  if (!command) {
    desktop->SetCopyCommand(nullptr);
    return;
  }
  desktop->SetCopyCommand([command = std::move(command)] { DispatchEvent(command); });
}

bool CopyToClipboard(TForm& form, const TBitmap& bitmap) { return CopyToClipboard(form, bitmap.Pixels()); }

bool CopyToClipboard(TForm& form, const Raster& picture) {
  auto* desktop = dynamic_cast<peer::DesktopForm*>(&form.Peer());
  if (desktop == nullptr) return false;
  // The true that follows says only that the form has a clipboard service; no result of the copy
  // itself comes back.
  desktop->CopyImageToClipboard(picture);
  return true;
}

bool CopyTextToClipboard(TForm& form, const std::string& text) {
  auto* desktop = dynamic_cast<peer::DesktopForm*>(&form.Peer());
  if (desktop == nullptr) return false;
  desktop->CopyTextToClipboard(text);
  return true;
}

std::optional<std::string> AskSaveFileName(TForm& form, const peer::SaveFileRequest& request) {
  auto* desktop = dynamic_cast<peer::DesktopForm*>(&form.Peer());
  if (desktop == nullptr) return std::nullopt;
  return desktop->AskSaveFileName(request);
}

std::optional<std::string> PageAddress(TForm& form) {
  auto* addressed = dynamic_cast<peer::AddressedForm*>(&form.Peer());
  if (addressed == nullptr) return std::nullopt;
  return addressed->PageAddress();
}

std::string AddressFragment(TForm& form) {
  auto* addressed = dynamic_cast<peer::AddressedForm*>(&form.Peer());
  // The empty string stands both for no fragment and for no addresses; PageAddress tells the two
  // apart.
  return addressed != nullptr ? addressed->AddressFragment() : std::string();
}

void SetOnAddressFragment(TForm& form, std::function<void()> handler) {
  auto* addressed = dynamic_cast<peer::AddressedForm*>(&form.Peer());
  if (addressed == nullptr) return;
  if (!handler) {
    addressed->SetOnAddressFragment(nullptr);
    return;
  }
  addressed->SetOnAddressFragment([handler = std::move(handler)] { DispatchEvent(handler); });
}

void ReplaceAddressFragment(TForm& form, const std::string& fragment) {
  if (auto* addressed = dynamic_cast<peer::AddressedForm*>(&form.Peer())) addressed->ReplaceAddressFragment(fragment);
}

}  // namespace platform
