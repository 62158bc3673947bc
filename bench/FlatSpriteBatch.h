#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Color32.h"

#include <cstdint>
#include <vector>

namespace bench_support {

// One corner of a quad as SDL_RenderGeometry takes it.
struct FlatVertex {
    float x = 0;
    float y = 0;
    engine::Color32 color;
    float u = 0;
    float v = 0;
};

// The reference for the world half of a frame: the quads of a cloud of unit squares under one turning root,
// on flat arrays without objects. Build derives every square's world rotation and position from the root's,
// projects its corners into a view centred on the origin, drops the quads outside, sorts the rest back to
// front (larger z first, index order among equal z) and fills the vertex list, as SpriteBatch does.
class FlatSpriteBatch {
public:
    FlatSpriteBatch(std::vector<engine::Vector3> localPositions, std::vector<engine::Color32> colors);

    void Build(engine::Quaternion rootRotation, float pixelsPerUnit, engine::Vector2 viewSize);

    const std::vector<FlatVertex>& vertices() const { return vertexList; }
    const std::vector<int>& indices() const { return indexList; }
    int quadCount() const { return static_cast<int>(vertexList.size() / 4); }

private:
    struct Quad {
        engine::Vector2 corners[4];
        engine::Color32 color;
    };

    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
    std::vector<engine::Color32> colorList;
    std::vector<Quad> quads;
    std::vector<std::uint64_t> order;
    std::vector<FlatVertex> vertexList;
    std::vector<int> indexList;
};

} // namespace bench_support
