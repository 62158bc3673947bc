/*
 * Puts the header check in front of the decoder and compares the two afterwards. A refusal from
 * the header is returned as it is, so the decoder never runs on those bytes.
 */
#include "game/import/ImageImport.h"

#include "game/import/ImageHeader.h"

#include <string>

namespace game {

std::variant<RgbaImage, ImportFault> ImageImport::Decode(std::span<const std::uint8_t> bytes,
                                                         const ImageDecoder& decoder) {
    const std::variant<ImageHeaderInfo, ImportFault> header = ImageHeader::Read(bytes);
    if (const ImportFault* fault = std::get_if<ImportFault>(&header)) {
        return *fault;
    }
    // An empty std::function throws when called, so a missing decoder becomes a refusal here.
    if (!decoder) {
        return ImportFault{ImportRefusal::Damaged, "no image decoder is set"};
    }
    std::variant<RgbaImage, std::string> decoded = decoder(bytes);
    if (const std::string* error = std::get_if<std::string>(&decoded)) {
        return ImportFault{ImportRefusal::Damaged, "it does not decode: " + *error};
    }
    const ImageHeaderInfo& declared = std::get<ImageHeaderInfo>(header);
    RgbaImage& image = std::get<RgbaImage>(decoded);
    // The limits were checked against the declared size, so pixels of another size would have
    // passed no limit.
    if (image.width != declared.width || image.height != declared.height) {
        return ImportFault{ImportRefusal::Damaged,
                           "it decodes to " + std::to_string(image.width) + " x " +
                               std::to_string(image.height) + ", not the " + std::to_string(declared.width) +
                               " x " + std::to_string(declared.height) + " its header declares"};
    }
    // image is a reference into decoded, so without the move the pixels would be copied.
    return std::move(image);
}

} // namespace game
