#pragma once

#include <string>

namespace game {

// Why an image did not become a kept picture. The screen tells the player the reason in their language;
// the detail goes to the log.
enum class ImportRefusal {
    // Neither a PNG nor a JPEG file (a GIF, a text, nothing at all).
    NotAnImage,
    // A PNG or JPEG that ends early or does not decode.
    Damaged,
    // More bytes, or more pixels declared, than an import takes: a decompression bomb is refused here.
    TooLarge,
    // An animated PNG.
    Animated,
    // No pixel stays opaque at the picture's size.
    Transparent,
    // One colour only: nothing to turn into a picture.
    SingleColour,
    // MyPictures::MaxPictures are kept already.
    LimitReached,
    // The store did not take the picture; nothing kept before is lost.
    StoreFull,
};

struct ImportFault {
    ImportRefusal refusal;
    std::string detail;
};

} // namespace game
