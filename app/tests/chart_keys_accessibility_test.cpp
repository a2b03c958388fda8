// The chart's new names reach screen readers: on an X display with the accessibility bus
// up (scripts/lib/with-accessibility-bus.sh), where Qt's accessibility is active, each key
// on the chart sends a NameChanged event for the chart's widget, which reads back as the
// new name. (On the offscreen platform accessibility is never active and Qt sends no
// events; chart_extras_qt_test.cpp reads the names there.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "app/tests/program_fixture.h"
#include "platform/qt/testing/widget_access.h"

namespace {

using platform::qt::WidgetOf;

// The names the chart announced, each read back through its accessible interface when
// it was announced. (The tooltip's label announces its own new text as well.)
QWidget* chart = nullptr;
std::vector<std::string> announced_names;

void Record(QAccessibleEvent* event) {
  if (event->type() != QAccessible::NameChanged || event->object() != chart) return;
  QAccessibleInterface* accessible = event->accessibleInterface();
  announced_names.push_back(accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "(none)");
}

class ChartKeysAccessibilityTest : public ProgramTest {
 protected:
  ChartKeysAccessibilityTest() : ProgramTest(Extras::kWith) {
    WidgetOf(*Form1)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form1)));
  }
  ~ChartKeysAccessibilityTest() override { QAccessible::installUpdateHandler(nullptr); }
};

TEST_F(ChartKeysAccessibilityTest, EachKeyOnTheChartAnnouncesItsNewName) {
  // The bridge turns accessibility on once it has found the bus.
  ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) << "no accessibility bus";
  Go("5", "0.5");
  chart = WidgetOf(*Form1->Image1);
  WidgetOf(*Form1->GOButton)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), chart);

  QAccessible::installUpdateHandler(&Record);
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(chart, key);
  EXPECT_EQ(announced_names,
            (std::vector<std::string>{"k = 0, P(X = 0) = 0.03125, P(X ≤ 0) = 0.03125, P(X ≥ 0) = 1",
                                      "k = 1, P(X = 1) = 0.15625, P(X ≤ 1) = 0.1875, P(X ≥ 1) = 0.96875",
                                      "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125"}));
}

}  // namespace
