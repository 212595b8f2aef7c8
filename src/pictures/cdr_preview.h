// The preview picture kept inside a CDR drawing: a device-independent bitmap whose
// information header starts 34 bytes into the file. The reader never fails aloud: whatever
// it cannot read leaves it without a picture.
#pragma once

#include "pictures/picture_bitmap.h"

#include <string>
#include <string_view>

namespace hanu::pictures {

class TCdrMap : public PictureBitmap {
public:
    // Reads the preview of a whole drawing file; an empty picture when there is none.
    void LoadFromStream(std::string_view bytes) override;
};

// The preview of a whole drawing file, or an empty picture.
Picture DecodeCdrPreview(std::string_view bytes);

} // namespace hanu::pictures
