// Whether two looks of the region show the same picture.
#pragma once

#include "ui/picture.h"

// The same size, and no colour channel of any pixel further apart than tolerance (0 to 255).
bool LooksAlike(const ui::Picture& a, const ui::Picture& b, int tolerance);
