/*
 * Stores a control's id twice: as a property, to read the id from a widget, and in the object
 * name, which findChild searches by.
 */
#include "ui/control_lookup.h"

#include <QVariant>

namespace velmora::ui {

void SetControlId(QWidget* control, int id) {
  control->setProperty(kControlIdProperty, id);
  control->setObjectName(QStringLiteral("control%1").arg(id));
}

int ControlId(const QWidget* control) {
  const QVariant id = control->property(kControlIdProperty);
  // A property never set reads as an invalid QVariant.
  return id.isValid() ? id.toInt() : 0;
}

QWidget* FindControl(const QWidget* window, int id) {
  return window->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
}

}  // namespace velmora::ui
