// Every control of the game's main window: its id, kind, place and size in
// dialog units, its text or picture and whether it shows at start. The
// window builds its widgets from this list, in this order, which is also
// their stacking order (later controls lie on top: the result texts over the
// centre square, the claim buttons over the discard rows).
#pragma once

#include <vector>

namespace velmora::zandor {

enum class ControlKind {
  Picture,         // a picture that does not react
  ClickPicture,    // a picture that reports clicks (tile slots, buttons, markers)
  Label,           // text, left aligned
  CentredLabel,    // text, centred across
  CentredBoth,     // text, centred both ways
  CheckBox,
  Radio,           // joins the group of the radio before it
  FirstRadio,      // starts a group of radios
  PushButton,      // no default button: Enter and Escape are the table's keys
};

enum class LabelFontSize { Dialog, Small, Large };

struct ControlPlace {
  int id = 0;
  ControlKind kind = ControlKind::Picture;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  const char* text = nullptr;               // UTF-8, the source of its translation (context "TableLayout"); null for pictures
  int pictureId = 0;                        // the picture set by the layout, 0 for none
  bool shownAtStart = true;
  LabelFontSize font = LabelFontSize::Dialog;
};

// The main window's controls in creation order.
const std::vector<ControlPlace>& MainWindowControls();

// The place of one control, or a place with id 0 when there is none.
ControlPlace PlaceOf(int id);

}  // namespace velmora::zandor
