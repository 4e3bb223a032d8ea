// The window's controls by id: the shared lookup, in this window's namespace.
#pragma once

#include "ui/control_lookup.h"

namespace velmora::zandor {

using ui::ControlId;
using ui::FindControl;
using ui::FindControlAs;
using ui::kControlIdProperty;
using ui::SetControlId;

}  // namespace velmora::zandor
