#pragma once
// The Qt widget behind a form or a control, for tests that drive the real widgets.

#include <QWidget>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/text_window.h"

namespace platform::qt {

QWidget* WidgetOf(const TForm& form);
QWidget* WidgetOf(const TControl& control);
QWidget* WidgetOf(const TTextWindow& window);

}  // namespace platform::qt
