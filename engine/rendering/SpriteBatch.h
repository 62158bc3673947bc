#pragma once

#include "engine/math/Vector2.h"
#include "engine/rendering/Color32.h"
#include "engine/rendering/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class SpriteRenderer;
class Transform;

// One corner of a drawn quad, in drawing pixels: the origin at the top-left corner of the view, y down, as
// rasterisers take them. u, v address the run's texture from its top-left corner.
struct SpriteVertex {
    float x = 0;
    float y = 0;
    Color32 color;
    float u = 0;
    float v = 0;

    friend bool operator==(const SpriteVertex&, const SpriteVertex&) = default;
};

// Consecutive quads that share a texture: vertexCount vertices from firstVertex, four per quad. A run
// without a sprite is drawn untextured (white squares tinted by their vertex colours).
struct SpriteRun {
    SpriteRef sprite;
    int firstVertex = 0;
    int vertexCount = 0;

    friend bool operator==(const SpriteRun&, const SpriteRun&) = default;
};

// The world as the main camera sees it, as a renderer-independent draw list. Build collects every sprite
// renderer that is enabled, on an active object, not fully transparent and inside the view; turns each
// into the quad its object's world transform makes of it (position, rotation, lossy scale; orthographic, so
// z is dropped after the rotation and a square turned edge-on has no area); and orders the quads back to
// front: larger world z first, creation order among equal z; the camera's fog tints each by its depth. The
// buffers are kept between frames, so a
// warm batch builds a frame without allocating.
class SpriteBatch {
public:
    // The camera looks along +z with its object's position at the view centre; orthographicSize is half
    // the view height in world units (a size of 0 or less sees nothing). The view has no near or far plane.
    void Build(const Camera& camera, int viewWidth, int viewHeight);
    void Clear();
    // Exchanges the draw lists with the caller's; the next Build writes over the buffers it got back, so a
    // caller keeps a frame's lists without copying them.
    void SwapLists(std::vector<SpriteVertex>& vertices, std::vector<SpriteRun>& runs);

    const std::vector<SpriteVertex>& vertices() const { return vertexList; }
    const std::vector<SpriteRun>& runs() const { return runList; }
    // Two triangles per quad, as indices relative to a run's first vertex; long enough for any run.
    const std::vector<int>& quadIndices() const { return indexPattern; }
    int quadCount() const { return static_cast<int>(vertexList.size() / 4); }

private:
    struct Quad {
        Vector2 corners[4];
        Color32 color;
        // The renderer's sprite, for telling runs apart without going back to the renderer.
        const Sprite* sprite;
        const SpriteRenderer* renderer;
    };

    // A renderer on an active object, with its object's transform.
    struct ListedRenderer {
        const SpriteRenderer* renderer;
        const Transform* transform;
    };

    void RefreshRendererList();
    void Collect(const Camera& camera, int viewWidth, int viewHeight);
    void AddRenderer(const SpriteRenderer& renderer, const Transform& transform, const Camera& camera,
                     Vector2 viewCentre, float pixelsPerUnit, Vector2 viewSize);
    void SortBackToFront();
    void Fill();
    void GrowIndexPattern();

    // The renderers on active objects in scene and component order, listed again only when the scenes'
    // contents have changed (Scene::contentsStamp), so that a frame reads no objects or component slots.
    std::vector<ListedRenderer> rendererList;
    std::uint64_t rendererListStamp = 0;
    bool rendererListMade = false;
    std::vector<Quad> quads;
    // Depth and quad index packed so that ascending order is back to front.
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> vertexList;
    std::vector<SpriteRun> runList;
    std::vector<int> indexPattern;
};

} // namespace engine
