/*
 * Turns a refused PositionText into one line for the user. PositionRefusal chooses the sentence by
 * fault and passes a notation fault on to NotationRefusal, which names the character and its place
 * in the whole text. A result without a fault gives an empty string.
 */
#include "train/position_messages.h"

#include <QCoreApplication>

#include "train/train_window_controls.h"

namespace velmora::train {
namespace {

// The context of this file's texts in the translation.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(PositionText)
};

// A printable character as itself, any other byte by its code.
QString CharacterText(char c) {
  if (c > ' ' && c < 0x7f) return QString(QLatin1Char(c));
  // The cast keeps a byte such as 0xe4 from widening to a negative number; a space ends up here as
  // well and reads 0x20.
  return QStringLiteral("0x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
}

QString NotationRefusal(const NotationResult& n) {
  switch (n.fault) {
    case NotationFault::BadCharacter:
      return Texts::tr("第%1个字符“%2”不是牌（牌写作数字加m、p、s、z，或E S W N C F P）")
          .arg(n.at)
          .arg(CharacterText(n.character));
    case NotationFault::SuitWithoutDigits:
      return Texts::tr("第%1个字符“%2”前面缺少数字").arg(n.at).arg(CharacterText(n.character));
    case NotationFault::NoSuchHonour:
      return Texts::tr("第%1个字符处没有%2z这张字牌（只有1z到7z）").arg(n.at).arg(CharacterText(n.character));
    case NotationFault::DigitsWithoutSuit:
      return Texts::tr("第%1个字符起的数字后面缺少花色（m、p、s或z）").arg(n.at);
    // ParsePositionText turns a fifth copy into TooManyOfAKind, which PositionRefusal words
    // itself, so its results do not reach this case.
    case NotationFault::FifthCopy:
    case NotationFault::None:
      break;
  }
  return Texts::tr("无法识别的牌");
}

}  // namespace

QString PositionRefusal(const PositionText& parsed) {
  const QString where = parsed.inDead ? Texts::tr("死牌：") : QString();
  switch (parsed.fault) {
    case PositionFault::None:
      return {};
    case PositionFault::NoHand:
      return Texts::tr("没有手牌");
    case PositionFault::Notation:
      return where + NotationRefusal(parsed.notation);
    case PositionFault::HandSize:
      return Texts::tr("手牌要14张，这里是%1张").arg(parsed.handTiles);
    case PositionFault::TooManyOfAKind:
      return Texts::tr("%1超过四张（手牌和死牌合计）").arg(SpokenTileName(parsed.kind));
  }
  return {};
}

}  // namespace velmora::train
