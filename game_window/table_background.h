// The painted background of the game window: the green table, the left
// panel, the grey frame and the thin cyan lines around the centre square.
// Labels and rule controls have no background of their own, so this is what
// shows through them.
#pragma once

#include <QColor>

class QPainter;

namespace velmora::zandor {

inline const QColor kTableColour(0, 128, 88);
inline const QColor kPanelColour(66, 166, 166);
inline const QColor kFrameColour(128, 128, 128);
inline const QColor kCentreLineColour(52, 221, 221);

// Paints the 1050 x 700 pixel client area.
void PaintTableBackground(QPainter& painter);

}  // namespace velmora::zandor
