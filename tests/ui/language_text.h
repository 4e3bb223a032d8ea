// The text a window test expects, in the language the test runs in: the
// Chinese source text, or its English translation when the English run
// installed it (tests/ui/locale_language.cpp).
#pragma once

#include <QString>

#include "ui/language.h"

namespace velmora::testing {

inline QString InLanguage(const char* chinese, const char* english) {
  return QString::fromUtf8(ui::CurrentLanguage() == ui::Language::English ? english : chinese);
}

}  // namespace velmora::testing

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace velmora::testing {

inline bool HasChinese(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) return true;
  return false;
}

// Every text `window` and its children and menus show or give to a screen
// reader (texts, tooltips, accessible names and descriptions, titles, the
// cells and headers of tables and trees) that holds Chinese, as "what:
// text". The language menu names 中文 in Chinese on purpose and is left out.
inline QStringList ChineseTextsOf(QWidget& window) {
  QStringList found;
  const auto check = [&found](const QString& where, const QString& text) {
    if (HasChinese(text)) found << where + QStringLiteral(": ") + text;
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    check(name + QStringLiteral(" title"), widget->windowTitle());
    check(name + QStringLiteral(" tooltip"), widget->toolTip());
    check(name + QStringLiteral(" accessible name"), widget->accessibleName());
    check(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) check(name, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(name, button->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) check(name, edit->toPlainText());
    if (auto* menu = qobject_cast<QMenu*>(widget)) check(QStringLiteral("menu"), menu->title());
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
          check(QStringLiteral("table header"), header->text());
          check(QStringLiteral("table header tooltip"), header->toolTip());
        }
        for (int row = 0; row < table->rowCount(); ++row)
          if (const QTableWidgetItem* item = table->item(row, column)) {
            check(QStringLiteral("table cell"), item->text());
            check(QStringLiteral("table cell tooltip"), item->toolTip());
          }
      }
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      QList<QTreeWidgetItem*> items{tree->headerItem()};
      for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        items << tree->topLevelItem(i);
        for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c) items << tree->topLevelItem(i)->child(c);
      }
      for (const QTreeWidgetItem* item : items)
        for (int column = 0; column < tree->columnCount(); ++column) check(QStringLiteral("tree item"), item->text(column));
    }
    for (QAction* action : widget->actions())
      if (action->data().toString() != QLatin1String("zh")) check(QStringLiteral("menu entry"), action->text());
  }
  return found;
}

// The same in the English run, nothing in the Chinese one: for a test that
// runs in both and checks its windows on the way.
inline QStringList ChineseOnShowInEnglish(QWidget& window) {
  return ui::CurrentLanguage() == ui::Language::English ? ChineseTextsOf(window) : QStringList();
}

}  // namespace velmora::testing
