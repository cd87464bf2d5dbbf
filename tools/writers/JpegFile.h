#pragma once
// Pictures as baseline JPEG files (no alpha: the picture is flattened on
// black).

#include "tools/writers/PngFile.h"

namespace QX::Content {

// Quality 1 to 100. Empty on failure.
Bytes WriteJpeg(const CPicture& picture, int quality = 90);

}  // namespace QX::Content
