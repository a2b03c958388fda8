// The window's extras around the chart on Qt's offscreen screen, driven as a user
// drives them: the tooltip asked for by a help event, the context menu clicked, Ctrl+C
// pressed, the save dialog answered, and the names read through Qt's accessibility
// interface. Every modal window, the error boxes included, is answered from a timer by
// one DeskUser at a time, so no test blocks on one.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "binomial/binomial.h"
#include "platform/application.h"
#include "platform/qt/qt_raster.h"
#include "platform/qt/testing/widget_access.h"
#include "platform/text_window.h"
#include "rtl/round.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"

namespace {

using platform::qt::WidgetOf;

// A user at the desk who answers whatever comes up: clicks a context menu entry, fills
// in the save dialog (once; later it cancels), answers the question before a file is
// replaced, and closes error boxes with Return. Records all of it.
class DeskUser {
 public:
  DeskUser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    timer_.start();
  }

  QString menu_choice;
  QString save_path;  // empty: the dialog is cancelled
  bool replace_existing = false;

  std::vector<QString> menu_captions;
  std::vector<bool> menu_enabled;
  // The check items of the menu by caption, and whether each was checked.
  std::map<QString, bool> menu_checks;
  std::vector<QString> dialog_titles;
  std::vector<QString> suggested_files;
  std::vector<QStringList> name_filters;
  int replace_questions = 0;
  std::vector<QString> errors;

 private:
  void Step() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      AnswerMenu(*menu);
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if ((box->standardButtons() & QMessageBox::Yes) != 0) {
        ++replace_questions;
        box->button(replace_existing ? QMessageBox::Yes : QMessageBox::No)->click();
      } else {
        errors.push_back(box->text());
        QTest::keyClick(box, Qt::Key_Return);
      }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      AnswerSaveDialog(*dialog);
    }
  }

  void AnswerMenu(QMenu& menu) {
    QAction* wanted = nullptr;
    for (QAction* action : menu.actions()) {
      menu_captions.push_back(action->text());
      menu_enabled.push_back(action->isEnabled());
      if (action->isCheckable()) menu_checks[action->text()] = action->isChecked();
      if (action->text() == menu_choice && action->isEnabled()) wanted = action;
    }
    if (wanted == nullptr) {
      menu.close();
      return;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(wanted).center());
  }

  void AnswerSaveDialog(QFileDialog& dialog) {
    if (dialogs_answered_++ > 0 || save_path.isEmpty()) {
      dialog.reject();
      return;
    }
    dialog_titles.push_back(dialog.windowTitle());
    suggested_files.push_back(dialog.selectedFiles().value(0));
    name_filters.push_back(dialog.nameFilters());
    dialog.selectFile(save_path);
    // As the Save button does: QFileDialog::accept, through the public QDialog one. Posted,
    // since it may open the question before replacing a file, which this timer then
    // answers: a timer is not called again while it is still in its own call.
    QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).accept(); });
  }

  QTimer timer_;
  int dialogs_answered_ = 0;
};

class ChartExtrasQtTest : public ::testing::Test {
 protected:
  ChartExtrasQtTest() {
    rtl::DefaultFormatSettings().DecimalSeparator = ".";
    application_.Initialize();
    application_.CreateForm(Form1);
    AttachChartExtras(*Form1);
    Form1->Show();
    WidgetOf(*Form1)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form1)));
    char pattern[] = "/tmp/chart_extras_qt_test.XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  ~ChartExtrasQtTest() override { std::filesystem::remove_all(dir_); }

  void Go(const std::string& n_text, const std::string& p_text) {
    Form1->NEdit->SetText(n_text);
    Form1->PEdit->SetText(p_text);
    QTest::mouseClick(WidgetOf(*Form1->GOButton), Qt::LeftButton);
  }

  QWidget* ImageWidget() const { return WidgetOf(*Form1->Image1); }
  QImage Picture() const { return platform::qt::ToQImage(Form1->Image1->Bitmap()->Pixels()); }

  // The centre column of slot k: x0 + (k + 1/2) × L / (N + 1).
  int SlotCentre(int k, std::int32_t N) const {
    const int width = Form1->Image1->Width();
    const rtl::extended x0 = rtl::Round(width * 0.05_x);
    const rtl::extended L = rtl::Round(width * 0.9_x);
    return static_cast<int>(rtl::TruncateToInt64(x0 + (k + 0.5_x) * L / (N + 1)));
  }

  // The tooltip the widget shows for the pointer resting at (x, y), "" for none.
  QString ToolTipAt(int x, int y) {
    // A tooltip fades out: wait for the last one to be gone.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint pos(x, y);
    QHelpEvent event(QEvent::ToolTip, pos, ImageWidget()->mapToGlobal(pos));
    QApplication::sendEvent(ImageWidget(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // Opens the chart's context menu by the mouse, and lets user answer all that follows.
  void OpenContextMenu() {
    const QPoint pos(SlotCentre(2, 5), 100);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, ImageWidget()->mapToGlobal(pos));
    QApplication::sendEvent(ImageWidget(), &event);
  }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // The focus on the chart as the keyboard puts it there: Back-tab from GO.
  void FocusChart() {
    // Active again after a menu or a box.
    WidgetOf(*Form1)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form1)));
    WidgetOf(*Form1->GOButton)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), ImageWidget());
  }

  platform::TApplication application_;
  // The one user answering at a time; a new one replaces the last.
  DeskUser& NewUser() {
    user_ = std::make_unique<DeskUser>();
    return *user_;
  }

  std::filesystem::path dir_;
  std::unique_ptr<DeskUser> user_ = std::make_unique<DeskUser>();
};

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString("(none)");
}

TEST_F(ChartExtrasQtTest, ScreenReadersHearTheControlsNames) {
  EXPECT_EQ(AccessibleName(WidgetOf(*Form1->NEdit)), "N");
  EXPECT_EQ(AccessibleName(WidgetOf(*Form1->PEdit)), "p");
  EXPECT_EQ(AccessibleName(WidgetOf(*Form1->GOButton)), "GO");
  EXPECT_EQ(AccessibleName(WidgetOf(*Form1->ExitButton)), "Exit");
  EXPECT_EQ(AccessibleName(ImageWidget()), "Bar chart of the binomial distribution");
  Go("5", "0.5");
  EXPECT_EQ(AccessibleName(ImageWidget()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
}

// The summary window as a user meets it: a window of its own over the chart's, its text
// read-only but selectable and copyable, read as text by screen readers, following GO,
// and gone with Escape.
TEST_F(ChartExtrasQtTest, SummaryWindowIsAReadOnlyTextThatCopiesFollowsGoAndClosesWithEscape) {
  Go("10", "0.5");
  NewUser().menu_choice = "Summary…";
  OpenContextMenu();
  TSummaryWindow& summary = TChartExtras::Of(*Form1)->Summary();
  ASSERT_TRUE(QTest::qWaitFor([&] { return summary.IsOpen(); }, 2000));
  auto* text = qobject_cast<QPlainTextEdit*>(platform::qt::WidgetOf(*summary.Window()));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isWindow());
  EXPECT_EQ(text->windowTitle(), "Summary");
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->toPlainText().startsWith(QString::fromUtf8("N = 10\np = 0.5\nmean μ = Np = 5\n")));
  // Every line shown whole: no scroll bar is needed.
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0)
      << text->size().height() << " " << text->viewport()->height() << " " << text->fontMetrics().lineSpacing() << " "
      << text->blockCount();

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().readOnly);
  ASSERT_NE(accessible->textInterface(), nullptr);
  EXPECT_EQ(accessible->textInterface()->text(0, 6), "N = 10");

  text->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(text));
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), text->toPlainText());

  Go("5", "0.5");
  EXPECT_TRUE(text->toPlainText().startsWith("N = 5\n"));
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(summary.IsOpen());
}

// The focus after each Tab from GO, until it is back on GO.
std::vector<QWidget*> TabStopsFromGo() {
  std::vector<QWidget*> stops;
  // Active again after an error box.
  WidgetOf(*Form1)->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form1)));
  WidgetOf(*Form1->GOButton)->setFocus();
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
    if (stops.back() == WidgetOf(*Form1->GOButton)) break;
  }
  return stops;
}

TEST_F(ChartExtrasQtTest, TheChartIsATabStopAfterPWhileItShowsBars) {
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->GOButton));
  const std::vector<QWidget*> without_chart = {WidgetOf(*Form1->ExitButton), WidgetOf(*Form1->NEdit),
                                               WidgetOf(*Form1->PEdit), WidgetOf(*Form1->GOButton)};
  EXPECT_EQ(TabStopsFromGo(), without_chart);
  Go("5", "0.5");
  EXPECT_EQ(TabStopsFromGo(),
            (std::vector<QWidget*>{WidgetOf(*Form1->ExitButton), WidgetOf(*Form1->NEdit), WidgetOf(*Form1->PEdit),
                                   ImageWidget(), WidgetOf(*Form1->GOButton)}));
  // Back-tab from GO reaches the chart first.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), ImageWidget());
  // A click on the chart leaves the focus where it was.
  WidgetOf(*Form1->GOButton)->setFocus();
  QTest::mouseClick(ImageWidget(), Qt::LeftButton, {}, QPoint(SlotCentre(2, 5), 100));
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->GOButton));
  Go("5", "x");
  EXPECT_EQ(user_->errors.size(), 1u);
  EXPECT_EQ(TabStopsFromGo(), without_chart);
}

TEST_F(ChartExtrasQtTest, KeysOnTheChartShowAndNameTheSelectedValuesAndLeaveThePixelsAlone) {
  Go("5", "0.5");
  const QImage bitmap_before = Picture();
  const QImage screen_before = ImageWidget()->grab().toImage();
  FocusChart();
  // Nothing selected yet: the name tells what the chart is.
  EXPECT_EQ(AccessibleName(ImageWidget()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  EXPECT_FALSE(QToolTip::isVisible());

  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(ImageWidget(), key);
  EXPECT_EQ(AccessibleName(ImageWidget()), "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125");
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125");
  const struct {
    Qt::Key key;
    const char* name;
  } steps[] = {
      {Qt::Key_PageUp, "k = 3, P(X = 3) = 0.3125, P(X ≤ 3) = 0.8125, P(X ≥ 3) = 0.5"},
      {Qt::Key_End, "k = 5, P(X = 5) = 0.03125, P(X ≤ 5) = 1, P(X ≥ 5) = 0.03125"},
      {Qt::Key_PageDown, "k = 4, P(X = 4) = 0.15625, P(X ≤ 4) = 0.96875, P(X ≥ 4) = 0.1875"},
      {Qt::Key_Left, "k = 3, P(X = 3) = 0.3125, P(X ≤ 3) = 0.8125, P(X ≥ 3) = 0.5"},
  };
  for (const auto& step : steps) {
    QTest::keyClick(ImageWidget(), step.key);
    EXPECT_EQ(AccessibleName(ImageWidget()), step.name);
  }
  // The tip goes with the focus.
  QTest::keyClick(ImageWidget(), Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  EXPECT_EQ(Picture(), bitmap_before);
  EXPECT_EQ(ImageWidget()->grab().toImage(), screen_before);
}

TEST_F(ChartExtrasQtTest, ShiftKeysShadeARangeOnTheScreenWhichCopyTakesAndEscapeClears) {
  Go("5", "0.5");
  const QImage bitmap_before = Picture();
  const QImage screen_before = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  FocusChart();
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(ImageWidget(), key);
  for (int i = 0; i < 2; ++i) QTest::keyClick(ImageWidget(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(AccessibleName(ImageWidget()),
            "k = 2…4, P(2 ≤ X ≤ 4) = 0.78125, = P(X ≤ 4) − P(X ≤ 1) = 0.96875 − 0.1875, "
            "P(X < 2) + P(X > 4) = 0.21875");
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(),
            "k = 2…4\nP(2 ≤ X ≤ 4) = 0.78125\n= P(X ≤ 4) − P(X ≤ 1) = 0.96875 − 0.1875\n"
            "P(X < 2) + P(X > 4) = 0.21875");
  // Bars 2 to 4 in the highlight colour on the screen, just above the axis; GO's bitmap unchanged.
  const QImage shaded = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int above_axis = rtl::Round(Form1->Image1->Height() * 0.9_x) - 3;
  const QColor highlight(0x00, 0x78, 0xD7);
  for (int k = 0; k <= 5; ++k) {
    const QColor expected = k >= 2 && k <= 4 ? highlight : screen_before.pixelColor(SlotCentre(k, 5), above_axis);
    EXPECT_EQ(shaded.pixelColor(SlotCentre(k, 5), above_axis), expected) << k;
  }
  EXPECT_EQ(Picture(), bitmap_before);
  // Copy takes the chart as shown.
  QGuiApplication::clipboard()->clear();
  NewUser().menu_choice = "Copy";
  OpenContextMenu();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shaded);

  FocusChart();
  QTest::keyClick(ImageWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  EXPECT_EQ(AccessibleName(ImageWidget()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  EXPECT_EQ(ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32), screen_before);
}

TEST_F(ChartExtrasQtTest, DraggingTheMouseAcrossBarsSelectsThemAndAClickDoesNot) {
  Go("5", "0.5");
  const QImage screen_before = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto send = [this](QEvent::Type type, int k, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF at(SlotCentre(k, 5), 100);
    QMouseEvent event(type, at, ImageWidget()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(ImageWidget(), &event);
  };
  // A click on bar 2: nothing selected, the screen as it was.
  send(QEvent::MouseButtonPress, 2, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, 2, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  // A move without the button pressed selects nothing either.
  send(QEvent::MouseMove, 4, Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  EXPECT_EQ(ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32), screen_before);

  send(QEvent::MouseButtonPress, 4, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, 3, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, 2, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(TChartExtras::Of(*Form1)->SelectedRange(), (binomial::SuccessRange{2, 4}));
  EXPECT_EQ(AccessibleName(ImageWidget()).left(8), "k = 2…4,");
  const QImage shaded = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int above_axis = rtl::Round(Form1->Image1->Height() * 0.9_x) - 3;
  EXPECT_EQ(shaded.pixelColor(SlotCentre(3, 5), above_axis), QColor(0x00, 0x78, 0xD7));
  EXPECT_EQ(shaded.pixelColor(SlotCentre(5, 5), above_axis), screen_before.pixelColor(SlotCentre(5, 5), above_axis));
}

TEST_F(ChartExtrasQtTest, AFingerHeldStillThenSlidSelectsAndATapOrASwipeDoesNot) {
  Go("5", "0.5");
  // One touch screen for the program: Qt keeps a device registered until the program ends.
  static QPointingDevice* const finger = QTest::createTouchDevice();
  const auto at = [this](int k) { return QPoint(SlotCentre(k, 5), 100); };
  // Longer than the system's press-and-hold time.
  const int held = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300;
  const auto selected = [] { return TChartExtras::Of(*Form1)->SelectedRange(); };

  QTest::touchEvent(ImageWidget(), finger).press(0, at(2));
  QTest::touchEvent(ImageWidget(), finger).release(0, at(2));
  EXPECT_FALSE(selected().has_value()) << "a tap";

  QTest::touchEvent(ImageWidget(), finger).press(0, at(4));
  QTest::touchEvent(ImageWidget(), finger).move(0, at(2));
  QTest::qWait(held);
  QTest::touchEvent(ImageWidget(), finger).release(0, at(2));
  EXPECT_FALSE(selected().has_value()) << "a swipe: slid before the time was up";

  QTest::touchEvent(ImageWidget(), finger).press(0, at(4));
  QTest::qWait(held);
  QTest::touchEvent(ImageWidget(), finger).move(0, at(3));
  QTest::touchEvent(ImageWidget(), finger).move(0, at(2));
  QTest::touchEvent(ImageWidget(), finger).release(0, at(2));
  EXPECT_EQ(selected(), (binomial::SuccessRange{2, 4})) << "held still, then slid";
}

TEST_F(ChartExtrasQtTest, ShiftF10AndTheMenuKeyOpenTheChartsContextMenu) {
  Go("5", "0.5");
  const DeskUser& by_mouse = NewUser();
  OpenContextMenu();
  ASSERT_FALSE(by_mouse.menu_captions.empty());
  const std::vector<QString> captions = by_mouse.menu_captions;
  FocusChart();
  struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } const keys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, {"menu key", Qt::Key_Menu, Qt::NoModifier}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    const DeskUser& user = NewUser();
    QTest::keyClick(ImageWidget(), key.key, key.modifiers);
    EXPECT_EQ(user.menu_captions, captions);
  }
  // F10 alone is no menu key.
  const DeskUser& user = NewUser();
  QTest::keyClick(ImageWidget(), Qt::Key_F10);
  EXPECT_TRUE(user.menu_captions.empty());
}

TEST_F(ChartExtrasQtTest, ToolTipShowsTheExactValueAndLeavesThePixelsAlone) {
  EXPECT_EQ(ToolTipAt(SlotCentre(2, 5), 100), "");
  Go("5", "0.5");
  const QImage bitmap_before = Picture();
  const QImage screen_before = ImageWidget()->grab().toImage();

  const QString tip = ToolTipAt(SlotCentre(2, 5), 100);
  // Every line as the toolkit shows it; the values are checked on their own in the
  // in-memory backend's test.
  EXPECT_EQ(tip, "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125");
  // While it shows, and after, the picture is what GO drew.
  EXPECT_EQ(Picture(), bitmap_before);
  EXPECT_EQ(ImageWidget()->grab().toImage(), screen_before);
  // Left of the axis there is nothing to tell.
  EXPECT_EQ(ToolTipAt(rtl::Round(Form1->Image1->Width() * 0.05_x) - 1, 100), "");
  QToolTip::hideText();
  QTest::qWait(20);
  EXPECT_EQ(Picture(), bitmap_before);
  EXPECT_EQ(ImageWidget()->grab().toImage(), screen_before);
}

TEST_F(ChartExtrasQtTest, ContextMenuOffersCopyCopyValuesSaveAndSummaryOnlyWithAChart) {
  const DeskUser& before = NewUser();
  OpenContextMenu();
  EXPECT_EQ(before.menu_captions, (std::vector<QString>{"Copy", "Copy values", "Save as PNG…", "Summary…", "Find k…",
                                                        "Normal approximation"}));
  EXPECT_EQ(before.menu_enabled, (std::vector<bool>{false, false, false, false, false, false}));
  Go("5", "0.5");
  const DeskUser& after = NewUser();
  OpenContextMenu();
  EXPECT_EQ(after.menu_enabled, (std::vector<bool>{true, true, true, true, true, true}));
}

// "Normal approximation" is the menu's one check item, checked while the curve is on.
TEST_F(ChartExtrasQtTest, NormalApproximationIsTheMenusOneCheckItemCheckedWhileOn) {
  Go("5", "0.5");
  DeskUser& first = NewUser();
  first.menu_choice = "Normal approximation";
  OpenContextMenu();
  const std::map<QString, bool> before = first.menu_checks;
  ASSERT_TRUE(QTest::qWaitFor([] { return TChartExtras::Of(*Form1)->NormalCurve(); }, 2000));
  const DeskUser& second = NewUser();
  OpenContextMenu();
  EXPECT_EQ(before, (std::map<QString, bool>{{"Normal approximation", false}}));
  EXPECT_EQ(second.menu_checks, (std::map<QString, bool>{{"Normal approximation", true}}));
}

// The table as text, its lines ending in "\n" as text on the X11 and Wayland clipboards
// does; the values with the user's separator, the chart's own bits (checked line by line
// over the in-memory window system).
TEST_F(ChartExtrasQtTest, CopyValuesPutsTheTableOnTheClipboardAsText) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("5", "0,5");
  QGuiApplication::clipboard()->clear();
  NewUser().menu_choice = "Copy values";
  OpenContextMenu();
  const QString text = QGuiApplication::clipboard()->text();
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 8) << text.toStdString();  // seven lines, each ended
  EXPECT_EQ(lines[0], "k\tP(X = k)");
  EXPECT_EQ(lines[7], "");
  EXPECT_FALSE(text.contains('\r'));
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const QStringList fields = lines[k + 1].split('\t');
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], QString::number(k));
    const rtl::extended value = rtl::StrToFloat(fields[1].toStdString(), rtl::FormatSettings{","});
    EXPECT_EQ(std::memcmp(&value, &table[static_cast<std::size_t>(k)], 10), 0) << fields[1].toStdString();
  }
}

TEST_F(ChartExtrasQtTest, CopyPutsTheBitmapOnTheClipboard) {
  Go("5", "0.5");
  QGuiApplication::clipboard()->clear();
  NewUser().menu_choice = "Copy";
  OpenContextMenu();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Picture());
}

TEST_F(ChartExtrasQtTest, CtrlCCopiesTheChartUnlessAnEditBoxHasTheFocus) {
  Go("5", "0.5");
  QGuiApplication::clipboard()->clear();
  WidgetOf(*Form1->NEdit)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  // The edit box copied its own text.
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "5");

  WidgetOf(*Form1->GOButton)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Picture());
}

TEST_F(ChartExtrasQtTest, SaveAsPngWritesTheBitmapToTheChosenFile) {
  Go("5", "0.5");
  DeskUser& user = NewUser();
  user.menu_choice = "Save as PNG…";
  user.save_path = QString::fromStdString(Path("chart.png"));
  OpenContextMenu();
  ASSERT_EQ(user.dialog_titles.size(), 1u);
  EXPECT_EQ(user.dialog_titles[0], "Save as PNG");
  EXPECT_TRUE(user.suggested_files[0].endsWith("/binomial-N5-p0.5.png")) << user.suggested_files[0].toStdString();
  EXPECT_EQ(user.name_filters[0], QStringList{"PNG images (*.png)"});
  const QImage saved(user.save_path, "PNG");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Picture());
  EXPECT_TRUE(user.errors.empty());
}

TEST_F(ChartExtrasQtTest, AnExistingFileIsReplacedOnlyOnceTheUserConfirms) {
  Go("5", "0.5");
  const std::string path = Path("old.png");
  std::ofstream(path) << "old";
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "keep");
    DeskUser& user = NewUser();
    user.menu_choice = "Save as PNG…";
    user.save_path = QString::fromStdString(path);
    user.replace_existing = replace;
    OpenContextMenu();
    EXPECT_EQ(user.replace_questions, 1);
    EXPECT_TRUE(user.errors.empty());
    if (!replace) {
      EXPECT_EQ(std::filesystem::file_size(path), 3u);
    }
  }
  EXPECT_EQ(QImage(QString::fromStdString(path), "PNG").convertToFormat(QImage::Format_RGB32), Picture());
}

TEST_F(ChartExtrasQtTest, AFileThatCannotBeWrittenGetsOneErrorDialogAndNothingElseChanges) {
  Go("5", "0.5");
  const QImage before = Picture();
  // Root ignores permission bits, but not sysfs, which takes no new files. (Missing
  // folders, folder names and a full disk are covered over the in-memory window system:
  // Qt's own dialog does not return such names as typed.)
  const std::string path = "/sys/chart.png";
  const int probe = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_EQ(probe, -1) << path << " can be written here";
  const std::string reason = std::strerror(errno);
  DeskUser& user = NewUser();
  user.menu_choice = "Save as PNG…";
  user.save_path = QString::fromStdString(path);
  OpenContextMenu();
  EXPECT_EQ(user.errors,
            std::vector<QString>{QString::fromStdString("Cannot save the chart to \"" + path + "\": " + reason + ".")});
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(Form1->NEdit->Text(), "5");
  EXPECT_EQ(Form1->PEdit->Text(), "0.5");
  EXPECT_TRUE(Form1->Visible());
}

}  // namespace
