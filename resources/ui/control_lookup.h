// Controls of both windows are known by their numeric ids: each widget
// carries its id as the "controlId" property (and in its object name,
// "control1089"), and FindControl finds it again.
#pragma once

#include <QWidget>

namespace velmora::ui {

inline constexpr const char* kControlIdProperty = "controlId";

void SetControlId(QWidget* control, int id);
int ControlId(const QWidget* control);  // 0 when the widget has no id

// The control with this id among the window's descendants, or nullptr.
QWidget* FindControl(const QWidget* window, int id);

template <typename Control>
Control* FindControlAs(const QWidget* window, int id) {
  return qobject_cast<Control*>(FindControl(window, id));
}

}  // namespace velmora::ui
