#pragma once
// Round pictures that sit on the table cloth: the seat-wind markers, the
// claim buttons, the answer marks and the choice letters. Each is a square
// picture with a disc in the middle; the corners show the cloth.

#include <QColor>
#include <QImage>
#include <QString>

#include "art/tile_face.h"

namespace velmora::art {

// A seat's wind marker. Plain: a light character on a dark disc; the seat
// to move is highlighted: a dark character on a red disc. The character is
// turned the way that seat's tiles are.
QImage WindMarkerImage(int size, const QString& wind, FaceTurn turn, bool highlighted);

// A claim button: a character on a coloured disc with a gold rim.
QImage ClaimBadgeImage(int size, const QString& claim, const QColor& disc);

// A red cross on an ivory disc (pass, or a wrong answer).
QImage CrossBadgeImage(int size);

// A green tick on an ivory disc (the right answer).
QImage TickBadgeImage(int size);

// A capital letter on a gold disc (the names of the quiz choices).
QImage LetterBadgeImage(int size, QChar letter);

}  // namespace velmora::art
