// The game window's pictures are the shared picture control as it is:
// clicks only.
#pragma once

#include "ui/picture_control.h"

namespace velmora::zandor {

using PictureControl = ui::PictureControl;

}  // namespace velmora::zandor
