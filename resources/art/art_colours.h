#pragma once
// The colours every picture shares, in one place so that the tiles, badges
// and panels of both programs agree with each other and with the windows.

#include <QColor>

namespace velmora::art::colours {

// Both windows paint their table with this green; pictures fill the pixels
// outside their rounded shapes with it so that they sit on the cloth
// without a visible box (the pictures are 24-bit and have no alpha).
inline const QColor kTableCloth{0, 128, 88};

// Tile body: the carved face, the thicker ivory layer under it and the
// coloured back layer at the bottom of the stack.
inline const QColor kFaceLight{255, 252, 242};
inline const QColor kFaceShade{232, 225, 204};
inline const QColor kFaceRim{150, 138, 112};
inline const QColor kSideLight{224, 214, 186};
inline const QColor kSideShade{196, 184, 152};
inline const QColor kBackLight{46, 150, 110};
inline const QColor kBackShade{14, 92, 62};
inline const QColor kBackRim{8, 60, 40};
inline const QColor kOutline{40, 52, 44};

// Ink of the tile faces, as printed on classic sets.
inline const QColor kInkBlue{28, 72, 160};
inline const QColor kInkGreen{18, 128, 62};
inline const QColor kInkRed{204, 30, 36};
inline const QColor kInkDark{24, 30, 64};

// The three inks the dot and bamboo patterns are laid out in.
enum class Ink { Blue, Green, Red };

inline QColor ColourOf(Ink ink) {
  switch (ink) {
    case Ink::Blue:
      return kInkBlue;
    case Ink::Green:
      return kInkGreen;
    case Ink::Red:
      return kInkRed;
  }
  return kInkBlue;
}

// Badges and markers.
inline const QColor kGold{232, 190, 86};
inline const QColor kGoldDark{150, 108, 30};

}  // namespace velmora::art::colours
