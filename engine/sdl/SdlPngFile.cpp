/*
 * Encodes a surface as PNG through an SDL stream whose callbacks fill a growing byte vector, then
 * hands the finished bytes to NoFollowFile::Replace. The vector lives in SdlPngFile::Write's stack
 * frame and the stream only points at it, so the stream has to be closed before that function
 * returns. A failed encoding returns before the file is touched.
 */
#include "engine/sdl/SdlPngFile.h"

#include "engine/core/NoFollowFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The bytes an SDL stream writes, growing as they come: a PNG's size is not known before it is encoded.
struct MemoryOutput {
    std::vector<char> bytes;
    std::size_t position = 0;
};

MemoryOutput& OutputOf(SDL_RWops* stream) {
    return *static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* stream) {
    return static_cast<Sint64>(OutputOf(stream).bytes.size());
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryOutput& output = OutputOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(output.position)
                                                : static_cast<Sint64>(output.bytes.size());
    if (base + offset < 0) {
        // SDL_SetError returns -1, which is also how a seek reports failure.
        return SDL_SetError("seek before the start of a PNG in memory");
    }
    // The position may pass the end; the bytes grow only at the next Write, whose resize fills the
    // gap with zeros.
    output.position = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(output.position);
}

size_t Read(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("a PNG in memory is written, not read");
    return 0;
}

size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemoryOutput& output = OutputOf(stream);
    const std::size_t length = size * count;
    // Grows only by what is missing: with 10 bytes held and the position at 8, writing 4 resizes
    // to 12, while a write inside the held bytes just overwrites them.
    if (output.bytes.size() < output.position + length) {
        output.bytes.resize(output.position + length);
    }
    std::memcpy(output.bytes.data() + output.position, data, length);
    output.position += length;
    return count;
}

int Close(SDL_RWops* stream) {
    // Frees the stream alone; the bytes stay with their owner, who reads them after closing.
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* MemoryStream(MemoryOutput& output) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream) {
        stream->size = Size;
        stream->seek = Seek;
        stream->read = Read;
        stream->write = Write;
        stream->close = Close;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &output;
    }
    return stream;
}

} // namespace

std::string SdlPngFile::Write(SDL_Surface& surface, const std::filesystem::path& file) {
    MemoryOutput output;
    SDL_RWops* stream = MemoryStream(output);
    if (!stream) {
        return SDL_GetError();
    }
    // Closes the stream whatever the outcome.
    if (IMG_SavePNG_RW(&surface, stream, 1) != 0) {
        return IMG_GetError();
    }
    return NoFollowFile::Replace(file, std::string_view(output.bytes.data(), output.bytes.size()));
}

} // namespace engine
