/*
 * Carries calls from the program into the page's JavaScript and brings the answers back. The
 * functions of platform::web::page flatten strings, vectors and structs into addresses and
 * numbers, call the stubs above them, and build C++ values from what returns. No state is kept on
 * this side: forms, controls, images and dialogs live in the page and are named by the numbers it
 * gave them. Only NextEvent() suspends the program; a dialog's result is therefore fetched by a
 * later call, after its closing event.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

// Every function here passes its arguments on to BinomialPage (the web_*.js scripts). Strings go
// to the page as UTF-8 addresses, and come back in memory the program frees.

namespace {

// clang-format off
EM_ASYNC_JS(void, binomial_next_event, (int* fields), {
  const e = await BinomialPage.next();
  for (let i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = e[i];
});

EM_JS(double, binomial_device_pixel_ratio, (), { return BinomialPage.devicePixelRatio(); });
// allocateUTF8 takes the memory from the module's malloc, so a stub that returns char* hands over
// ownership. Its result has to go through Taken(), or a copy stays allocated at each call.
EM_JS(char*, binomial_decimal_separator, (), { return allocateUTF8(BinomialPage.decimalSeparator()); });
EM_JS(char*, binomial_program_name, (), { return allocateUTF8(BinomialPage.programName()); });

EM_JS(int, binomial_new_form, (), { return BinomialPage.newForm(); });
// UTF8ToString makes a JavaScript string of its own, so the page keeps no hold on the caller's
// buffer. It stops at the first zero byte.
EM_JS(void, binomial_set_caption, (int form, const char* caption), {
  BinomialPage.setCaption(form, UTF8ToString(caption));
});
EM_JS(void, binomial_set_frame_position, (int form, int left, int top), {
  BinomialPage.setFramePosition(form, left, top);
});
EM_JS(int, binomial_frame_left, (int form), { return BinomialPage.frameLeft(form); });
EM_JS(int, binomial_frame_top, (int form), { return BinomialPage.frameTop(form); });
EM_JS(void, binomial_set_client_size, (int form, int width, int height), {
  BinomialPage.setClientSize(form, width, height);
});
EM_JS(int, binomial_client_width, (int form), { return BinomialPage.clientWidth(form); });
EM_JS(int, binomial_client_height, (int form), { return BinomialPage.clientHeight(form); });
EM_JS(void, binomial_set_form_color, (int form, const char* color), {
  BinomialPage.setColor(form, UTF8ToString(color));
});
EM_JS(void, binomial_set_form_font, (int form, const char* face, int height), {
  BinomialPage.setFont(form, UTF8ToString(face), height);
});
// Flags cross as int: on !== 0 makes a JavaScript boolean of one, and the stubs that answer yes or
// no return 1 or 0.
EM_JS(void, binomial_maximize, (int form, int on), { BinomialPage.maximize(form, on !== 0); });
EM_JS(void, binomial_show_form, (int form), { BinomialPage.show(form); });
EM_JS(int, binomial_form_visible, (int form), { return BinomialPage.visible(form) ? 1 : 0; });
EM_JS(void, binomial_remove_form, (int form), { BinomialPage.closeForm(form); });
EM_JS(void, binomial_show_ended, (), { BinomialPage.ended(); });

EM_JS(char*, binomial_page_address, (), { return allocateUTF8(BinomialPage.pageAddress()); });
EM_JS(char*, binomial_address_fragment, (), { return allocateUTF8(BinomialPage.addressFragment()); });
EM_JS(void, binomial_replace_address_fragment, (const char* fragment), {
  BinomialPage.replaceAddressFragment(UTF8ToString(fragment));
});

EM_JS(int, binomial_new_control, (int form, const char* tag), {
  return BinomialPage.newControl(form, UTF8ToString(tag));
});
EM_JS(void, binomial_remove, (int element), { BinomialPage.remove(element); });
EM_JS(void, binomial_set_bounds, (int element, int left, int top, int width, int height), {
  BinomialPage.setBounds(element, left, top, width, height);
});
EM_JS(void, binomial_set_text, (int element, const char* text), {
  BinomialPage.setText(element, UTF8ToString(text));
});
EM_JS(char*, binomial_text, (int element), { return allocateUTF8(BinomialPage.text(element)); });
EM_JS(void, binomial_set_accessible_name, (int element, const char* name), {
  BinomialPage.setAccessibleName(element, UTF8ToString(name));
});
EM_JS(void, binomial_focus, (int element), { BinomialPage.focus(element); });
EM_JS(int, binomial_focused, (int element), { return BinomialPage.focused(element) ? 1 : 0; });
// HEAP32 is indexed by 32-bit words, so the byte address is shifted by 2: three elements at
// address 4096 are words 1024 to 1026. Array.from copies them, because subarray is only a view of
// memory that the caller's vector may free afterwards. A count of 0 gives an empty array.
EM_JS(void, binomial_set_tab_order, (const int* elements, int count), {
  BinomialPage.setTabOrder(Array.from(HEAP32.subarray(elements >> 2, (elements >> 2) + count)));
});
EM_JS(void, binomial_text_extent, (const char* face, int height, const char* text, int* extent), {
  const e = BinomialPage.textExtent(UTF8ToString(face), height, UTF8ToString(text));
  HEAP32[extent >> 2] = e[0];
  HEAP32[(extent >> 2) + 1] = e[1];
});

EM_JS(int, binomial_new_image, (int form), { return BinomialPage.newImage(form); });
// The pixels go over as a bare address, with no conversion here. Width and height describe the
// whole picture, while left, top, area_width and area_height name the part to show.
EM_JS(void, binomial_show_picture,
      (int image, const void* pixels, int width, int height, int left, int top, int area_width, int area_height), {
  BinomialPage.showPicture(image, pixels, width, height, left, top, area_width, area_height);
});
EM_JS(void, binomial_clear_picture, (int image), { BinomialPage.clearPicture(image); });
EM_JS(void, binomial_set_image_tab_stop, (int image, int on), { BinomialPage.setImageTabStop(image, on !== 0); });
EM_JS(void, binomial_show_tool_tip, (int element, int x, int y, const char* text), {
  BinomialPage.showToolTip(element, x, y, UTF8ToString(text));
});
// Unpacks the menu from one string and three bit sets, bit i belonging to line i of captions. The
// third field of an entry is null for a plain item and true or false for a check item, so
// checked_bits counts only where check_bits is set.
EM_JS(void, binomial_show_menu, (int element, int x, int y, const char* captions, int enabled_bits, int check_bits,
                                 int checked_bits), {
  const entries = UTF8ToString(captions).split('\n').map((caption, i) => [
    caption, ((enabled_bits >> i) & 1) !== 0, ((check_bits >> i) & 1) !== 0 ? ((checked_bits >> i) & 1) !== 0 : null
  ]);
  BinomialPage.showMenu(element, x, y, entries);
});

EM_JS(int, binomial_new_text_window, (), { return BinomialPage.newTextWindow(); });
EM_JS(void, binomial_set_text_window_caption, (int window, const char* caption), {
  BinomialPage.setTextWindowCaption(window, UTF8ToString(caption));
});
EM_JS(void, binomial_set_text_window_text, (int window, const char* text), {
  BinomialPage.setTextWindowText(window, UTF8ToString(text));
});
EM_JS(char*, binomial_text_window_text, (int window), { return allocateUTF8(BinomialPage.textWindowText(window)); });
EM_JS(void, binomial_show_text_window, (int window), { BinomialPage.showTextWindow(window); });
EM_JS(int, binomial_text_window_visible, (int window), { return BinomialPage.textWindowVisible(window) ? 1 : 0; });
EM_JS(void, binomial_hide_text_window, (int window), { BinomialPage.hideTextWindow(window); });
EM_JS(void, binomial_remove_text_window, (int window), { BinomialPage.removeTextWindow(window); });

EM_JS(int, binomial_show_error_box, (const char* title, const char* text), {
  return BinomialPage.showErrorBox(UTF8ToString(title), UTF8ToString(text));
});

// The choices come as one string, a line for each, and chosen counts those lines from 0. A choice
// that held a line break would become two and shift the ones after it.
EM_JS(int, binomial_show_choice_dialog, (const char* title, const char* text_label, const char* text,
                                         const char* choices_label, const char* choices, int chosen, const char* note), {
  return BinomialPage.showChoiceDialog(UTF8ToString(title), UTF8ToString(text_label), UTF8ToString(text),
                                       UTF8ToString(choices_label), UTF8ToString(choices).split('\n'), chosen,
                                       UTF8ToString(note));
});
EM_JS(int, binomial_choice_chosen, (int dialog), { return BinomialPage.choiceChosen(dialog); });
EM_JS(char*, binomial_take_choice_text, (int dialog), { return allocateUTF8(BinomialPage.takeChoiceText(dialog)); });

// Unlike in the picture calls, pixels is not const: the page draws into the program's own buffer,
// which must hold width x height words.
EM_JS(void, binomial_draw_text, (void* pixels, int width, int height, int x, int y, const char* face, int font_height,
                                 const char* text, const char* color), {
  BinomialPage.drawText(pixels, width, height, x, y, UTF8ToString(face), font_height, UTF8ToString(text),
                        UTF8ToString(color));
});

EM_JS(void, binomial_copy_picture, (const void* pixels, int width, int height), {
  BinomialPage.copyPicture(pixels, width, height);
});
EM_JS(void, binomial_copy_text, (const char* text), { BinomialPage.copyText(UTF8ToString(text)); });
EM_JS(void, binomial_download, (const char* name, const void* bytes, int length), {
  BinomialPage.download(UTF8ToString(name), bytes, length);
});
// clang-format on

// A string the page made, freed once copied.
std::string Taken(char* text) {
  // Owned from here on, so the memory is freed even if building the std::string throws. A null
  // address gives an empty string, as std::string must not be built from null.
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

namespace platform::web::page {

// The page fills the four ints in the order target, kind, a, b. The array lies on this function's
// stack while the program is suspended; ASYNCIFY keeps that stack, so the address still holds when
// the event comes. The kind is cast unchecked, so the page's numbers have to match EventKind.
Event NextEvent() {
  int fields[4] = {};
  binomial_next_event(fields);
  return {fields[0], static_cast<EventKind>(fields[1]), fields[2], fields[3]};
}

double DevicePixelRatio() { return binomial_device_pixel_ratio(); }
std::string DecimalSeparator() { return Taken(binomial_decimal_separator()); }
std::string ProgramName() { return Taken(binomial_program_name()); }

int NewForm() { return binomial_new_form(); }
void SetCaption(int form, const std::string& caption) { binomial_set_caption(form, caption.c_str()); }
void SetFramePosition(int form, int left, int top) { binomial_set_frame_position(form, left, top); }
peer::Position FramePosition(int form) { return {binomial_frame_left(form), binomial_frame_top(form)}; }
void SetClientSize(int form, int width, int height) { binomial_set_client_size(form, width, height); }
peer::Extent ClientSize(int form) { return {binomial_client_width(form), binomial_client_height(form)}; }
void SetFormColor(int form, const std::string& css_color) { binomial_set_form_color(form, css_color.c_str()); }
void SetFormFont(int form, const FontSpec& font) { binomial_set_form_font(form, font.face.c_str(), font.height); }
void Maximize(int form, bool on) { binomial_maximize(form, on ? 1 : 0); }
void ShowForm(int form) { binomial_show_form(form); }
bool FormVisible(int form) { return binomial_form_visible(form) != 0; }
void RemoveForm(int form) { binomial_remove_form(form); }
void ShowEnded() { binomial_show_ended(); }

std::string PageAddress() { return Taken(binomial_page_address()); }
std::string AddressFragment() { return Taken(binomial_address_fragment()); }
void ReplaceAddressFragment(const std::string& fragment) { binomial_replace_address_fragment(fragment.c_str()); }

int NewControl(int form, const char* tag) { return binomial_new_control(form, tag); }
void Remove(int element) { binomial_remove(element); }
void SetBounds(int element, const peer::Bounds& bounds) {
  binomial_set_bounds(element, bounds.left, bounds.top, bounds.width, bounds.height);
}
void SetText(int element, const std::string& text) { binomial_set_text(element, text.c_str()); }
std::string Text(int element) { return Taken(binomial_text(element)); }
void SetAccessibleName(int element, const std::string& name) { binomial_set_accessible_name(element, name.c_str()); }
void Focus(int element) { binomial_focus(element); }
bool Focused(int element) { return binomial_focused(element) != 0; }
void SetTabOrder(const std::vector<int>& elements) {
  binomial_set_tab_order(elements.data(), static_cast<int>(elements.size()));
}
// The two results come back through the array, width first, as a stub returns only one value.
// Empty text is a valid call: WebRaster::CellHeight() passes it to learn the height alone.
peer::Extent TextExtent(const FontSpec& font, const std::string& text) {
  int extent[2] = {};
  binomial_text_extent(font.face.c_str(), font.height, text.c_str(), extent);
  return {extent[0], extent[1]};
}

int NewImage(int form) { return binomial_new_image(form); }
void ShowPicture(int image, const std::uint32_t* pixels, int width, int height, const peer::Bounds& area) {
  binomial_show_picture(image, pixels, width, height, area.left, area.top, area.width, area.height);
}
void ClearPicture(int image) { binomial_clear_picture(image); }
void SetImageTabStop(int image, bool on) { binomial_set_image_tab_stop(image, on ? 1 : 0); }
void ShowToolTip(int element, int x, int y, const std::string& text) {
  binomial_show_tool_tip(element, x, y, text.c_str());
}
// Packs the menu into one string and three ints, since a stub takes no vector. With a plain
// enabled item, an enabled unchecked one and a disabled checked one, enabled_bits is 1 + 2 = 3,
// check_bits is 2 + 4 = 6 and checked_bits is 4. A caption must hold no line break, which would
// shift the bits against the lines after it.
void ShowMenu(int element, int x, int y, const std::vector<MenuItem>& entries) {
  std::string captions;
  int enabled_bits = 0;
  int check_bits = 0;
  int checked_bits = 0;
  // Stops after 31 entries, so that the highest shift is 1 << 30 and the sign bit of the int stays
  // clear. Later entries are left out of the menu.
  for (std::size_t i = 0; i < entries.size() && i < 31; ++i) {
    if (i > 0) captions += '\n';
    captions += entries[i].caption;
    if (entries[i].enabled) enabled_bits |= 1 << i;
    if (entries[i].check != MenuItem::Check::kNone) check_bits |= 1 << i;
    if (entries[i].check == MenuItem::Check::kChecked) checked_bits |= 1 << i;
  }
  binomial_show_menu(element, x, y, captions.c_str(), enabled_bits, check_bits, checked_bits);
}

int NewTextWindow() { return binomial_new_text_window(); }
void SetTextWindowCaption(int window, const std::string& caption) {
  binomial_set_text_window_caption(window, caption.c_str());
}
void SetTextWindowText(int window, const std::string& text) { binomial_set_text_window_text(window, text.c_str()); }
std::string TextWindowText(int window) { return Taken(binomial_text_window_text(window)); }
void ShowTextWindow(int window) { binomial_show_text_window(window); }
bool TextWindowVisible(int window) { return binomial_text_window_visible(window) != 0; }
void HideTextWindow(int window) { binomial_hide_text_window(window); }
void RemoveTextWindow(int window) { binomial_remove_text_window(window); }

// Does not wait for the user: the caller goes on taking events and knows its own box by comparing
// Event::target with the returned number.
int ShowErrorBox(const std::string& title, const std::string& text) {
  return binomial_show_error_box(title.c_str(), text.c_str());
}

// Joins the choices with line breaks for the stub to split again: A, B and C go as three lines,
// and chosen 1 is B. The returned number serves twice, to recognise the closing event and to call
// TakeChoiceAnswer().
int ShowChoiceDialog(const peer::ChoiceRequest& request) {
  std::string choices;
  for (const std::string& choice : request.choices) choices += (choices.empty() ? "" : "\n") + choice;
  return binomial_show_choice_dialog(request.title.c_str(), request.text_label.c_str(), request.text.c_str(),
                                     request.choices_label.c_str(), choices.c_str(), static_cast<int>(request.chosen),
                                     request.note.c_str());
}

// To be called once, after the dialog's kDialogClosed. The choice is read before the text, because
// taking the text makes the page forget the dialog.
std::optional<peer::ChoiceAnswer> TakeChoiceAnswer(int dialog) {
  const int chosen = binomial_choice_chosen(dialog);
  // Taken on cancel too, since this call is what clears the dialog from the page.
  std::string text = Taken(binomial_take_choice_text(dialog));
  // A negative number stands for cancel; returning here also keeps it from turning into a huge
  // index in the cast to std::size_t.
  if (chosen < 0) return std::nullopt;
  return peer::ChoiceAnswer{std::move(text), static_cast<std::size_t>(chosen)};
}

void DrawText(std::uint32_t* pixels, int width, int height, int x, int y, const FontSpec& font, const std::string& text,
              const std::string& css_color) {
  binomial_draw_text(pixels, width, height, x, y, font.face.c_str(), font.height, text.c_str(), css_color.c_str());
}

void CopyPicture(const std::uint32_t* pixels, int width, int height) { binomial_copy_picture(pixels, width, height); }
void CopyText(const std::string& text) { binomial_copy_text(text.c_str()); }
// The bytes go as address and length, not as a string, so they may contain zeros. The length
// crosses as an int and must not exceed 2147483647.
void Download(const std::string& file_name, const std::uint8_t* bytes, std::size_t length) {
  binomial_download(file_name.c_str(), bytes, static_cast<int>(length));
}

}  // namespace platform::web::page
