#pragma once
// Pictures read once: the picture of a file as Picture::Load gives it, read (and
// decoded) once and kept while the file stays as it was (the same size and time
// of change), for backgrounds drawn again and again (each export run, the pages
// of each print). A few are kept; any thread may ask. The pictures are shared:
// a canvas that draws on one's pixels draws on a copy.
#include "platform/picture.h"

namespace platform {

Picture Kept_Picture(const QString& path);
// The kept picture of the file while it is kept and the file is as it was; else a
// null picture, and nothing is read.
Picture Kept_Picture_If_Kept(const QString& path);

}  // namespace platform
