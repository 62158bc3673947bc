/*
 * Turns a cloud of unit squares into sorted quads. Build projects each square, keeps those that
 * touch the view, sorts 64-bit keys in place of the quads, then writes four vertices per key. The
 * buffers are reserved for every square at construction, so Build need not grow them. The index
 * list is fixed; only its first six entries per kept quad refer to current vertices.
 */
#include "bench/FlatSpriteBatch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace bench_support {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

std::uint64_t BackToFrontKey(float depth, std::uint32_t index) {
    // Negative zero becomes plain zero, so that equal depths tie and the index decides.
    std::uint32_t bits = std::bit_cast<std::uint32_t>(depth == 0 ? 0.0f : depth);
    // Makes the float's bits sort as an unsigned number; the inversion below then puts larger
    // depths first: 1.0 ends as 0x407FFFFF and 2.0 as 0x3FFFFFFF, so 2.0 is drawn earlier.
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (static_cast<std::uint64_t>(~bits) << 32) | index;
}

} // namespace

FlatSpriteBatch::FlatSpriteBatch(std::vector<Vector3> localPositions, std::vector<engine::Color32> colors)
    : positions(std::move(localPositions)), rotations(positions.size()), colorList(std::move(colors)) {
    quads.reserve(positions.size());
    order.reserve(positions.size());
    vertexList.reserve(positions.size() * 4);
    for (std::size_t quad = 0; quad < positions.size(); ++quad) {
        const int first = static_cast<int>(quad) * 4;
        for (int index : {0, 1, 2, 0, 2, 3}) {
            indexList.push_back(first + index);
        }
    }
}

void FlatSpriteBatch::Build(Quaternion rootRotation, float pixelsPerUnit, Vector2 viewSize) {
    quads.clear();
    order.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Quaternion q = (rootRotation * rotations[i]).normalized();
        const Vector3 position = rootRotation * positions[i];
        // right and up are the first two columns of the rotation matrix, cut to x and y and scaled
        // to half a square's side. The formula needs a unit quaternion, hence the normalizing
        // above.
        const Vector2 right =
            Vector2{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)} * (0.5f * pixelsPerUnit);
        const Vector2 up =
            Vector2{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)} * (0.5f * pixelsPerUnit);
        const Vector2 centre{viewSize.x * 0.5f + position.x * pixelsPerUnit,
                             viewSize.y * 0.5f - position.y * pixelsPerUnit};
        const Vector2 r{right.x, -right.y};
        const Vector2 u{up.x, -up.y};
        // Half the size of the quad's bounding box; a quad is dropped only when that box lies
        // wholly outside the view.
        const float reachX = std::abs(r.x) + std::abs(u.x);
        const float reachY = std::abs(r.y) + std::abs(u.y);
        if (centre.x + reachX < 0 || centre.x - reachX > viewSize.x || centre.y + reachY < 0 ||
            centre.y - reachY > viewSize.y) {
            continue;
        }
        // The index counts kept quads, not squares, because the key's low half is later used to
        // look up quads.
        order.push_back(BackToFrontKey(position.z, static_cast<std::uint32_t>(quads.size())));
        quads.push_back({{centre - r + u, centre + r + u, centre + r - u, centre - r - u}, colorList[i]});
    }
    std::sort(order.begin(), order.end());
    static constexpr Vector2 cornerUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    vertexList.resize(order.size() * 4);
    FlatVertex* vertex = vertexList.data();
    for (std::uint64_t key : order) {
        const Quad& quad = quads[static_cast<std::uint32_t>(key)];
        for (int corner = 0; corner < 4; ++corner) {
            *vertex++ = {quad.corners[corner].x, quad.corners[corner].y, quad.color, cornerUv[corner].x,
                         cornerUv[corner].y};
        }
    }
}

} // namespace bench_support
