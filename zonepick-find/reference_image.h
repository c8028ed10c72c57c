// The picture a look compares with (--until-looks) or a search looks for (--find, --until-gone),
// read before any window is looked for, so that a bad one ends the run at once.
#pragma once

#include <optional>
#include <string>

#include "ui/files.h"
#include "ui/imaging.h"
#include "ui/picture.h"

struct Reference {
  ui::MaskedPicture Picture;  // its pixels, and which of them count (the opaque ones)
  std::optional<int> Dpi;     // the DPI it was saved at, when its file says
  std::string Name;           // as the script named it, for messages
};

// How large the picture may be: as large as the region (--until-looks: exactly so), or as the
// place it is searched in, which WHERE names ("the region", "the screen").
struct ReferenceLimit {
  ui::Size Size;
  std::string Where;
  bool Exactly = false;
};

// Throws Failure (kBadInput) naming the file when it cannot be read, holds no PNG or BMP picture,
// or a picture of the wrong size; one larger than the limit is refused by the size its file states.
Reference ReadReference(ui::Imaging& images, ui::FileSystem& files, const ui::FileName& name,
                        const ReferenceLimit& limit);

// Throws Failure (kBadInput) naming the file when the picture is larger than the limit: a search
// anywhere in a window smaller than the screen it was read for.
void RequireFits(const Reference& reference, const ReferenceLimit& limit);

// A picture saved at another scale has other pixels than the window shows now: throws Failure
// (kBadInput) when it records another DPI than the window's. One that records none is taken as it
// is, and so is a window whose DPI the system does not tell.
void RequireSameDpi(const Reference& reference, std::optional<int> window_dpi);
