// The layout's places were drawn for the Chinese texts; some English ones
// need more room. These widen only what does not fit, so the Chinese window
// keeps every place of its layout.
#pragma once

#include <vector>

class QWidget;

namespace velmora::zandor {

// The left panel's right edge in pixels (table_background.cpp paints it to
// x = 227): the first pixel a control of the panel must leave free.
inline constexpr int kPanelRightPixels = 226;

// A row of controls side by side (a caption and its radios): when a text is
// wider than its place, the row is packed from its first control's left
// edge, each control as wide as its text, with the room left up to `right`
// spread between them (at most the layout's own gap).
void FitRowToTexts(const std::vector<QWidget*>& row, int right);

// A control whose text is wider than its place is widened, up to `right`.
void FitControlToText(QWidget* control, int right);

}  // namespace velmora::zandor
