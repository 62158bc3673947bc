#include "engine/rendering/SpriteBatch.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A sprite spans width ÷ pixelsPerUnit world units; a renderer without one is a unit square.
Vector2 HalfExtents(const Sprite* sprite) {
    if (!sprite) {
        return {0.5f, 0.5f};
    }
    const float pixelsPerUnit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1;
    return {sprite->width / pixelsPerUnit * 0.5f, sprite->height / pixelsPerUnit * 0.5f};
}

// The x and y of the rotated unit axes, read from the top two entries of the rotation matrix's first and
// second columns: the projection needs no more, and it is cheaper than rotating whole vectors.
Vector2 ProjectedAxisX(Quaternion q) {
    return {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
}

Vector2 ProjectedAxisY(Quaternion q) {
    return {2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
}

// Maps a float's bits to an unsigned integer with the same order, then inverts it, so that larger depths
// sort first; with the quad index in the low half, plain integer order is back to front and stable.
std::uint64_t BackToFrontKey(float depth, int quad) {
    if (depth == 0) {
        depth = 0; // -0 and +0 are the same depth
    }
    std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (static_cast<std::uint64_t>(~bits) << 32) | static_cast<std::uint32_t>(quad);
}

bool SameTexture(const Sprite* a, const Sprite* b) {
    if (a == b) {
        return true;
    }
    return a && b && a->texturePath == b->texturePath;
}

Color Fogged(Color color, Color fog, float share) {
    if (share <= 0) {
        return color;
    }
    return {Mathf::Lerp(color.r, fog.r, share), Mathf::Lerp(color.g, fog.g, share),
            Mathf::Lerp(color.b, fog.b, share), color.a};
}

// Asks the memory for the fields that a component's class adds to Component, some renderers ahead of their
// use: each renderer and transform lies in a heap block of its own, so without this the loop waits on every
// one in turn.
template <class T> void PrefetchOwnFields(const T* component) {
    constexpr std::size_t cacheLine = 64;
    const char* const start = reinterpret_cast<const char*>(component);
    for (std::size_t offset = sizeof(Component); offset < sizeof(T); offset += cacheLine) {
        __builtin_prefetch(start + offset);
    }
    __builtin_prefetch(start + sizeof(T) - 1);
}

bool Drawable(const SpriteRenderer& renderer) {
    return renderer.enabled && renderer.color.a > 0;
}

} // namespace

void SpriteBatch::Build(const Camera& camera, int viewWidth, int viewHeight) {
    if (camera.orthographicSize <= 0) {
        Clear();
        return;
    }
    Collect(camera, viewWidth, viewHeight);
    SortBackToFront();
    Fill();
    GrowIndexPattern();
}

void SpriteBatch::Clear() {
    quads.clear();
    order.clear();
    vertexList.clear();
    runList.clear();
}

void SpriteBatch::SwapLists(std::vector<SpriteVertex>& vertices, std::vector<SpriteRun>& runs) {
    vertexList.swap(vertices);
    runList.swap(runs);
}

void SpriteBatch::RefreshRendererList() {
    if (rendererListMade && rendererListStamp == Scene::contentsStamp()) {
        return;
    }
    rendererList.clear();
    for (const Scene* scene : World::Current().loadedScenes()) {
        scene->ForEachObject([&](const GameObject* object) {
            if (!object->activeInHierarchy()) {
                return;
            }
            object->ForEachComponent<const SpriteRenderer>([&](const SpriteRenderer& renderer) {
                rendererList.push_back({&renderer, object->transform()});
            });
        });
    }
    rendererListStamp = Scene::contentsStamp();
    rendererListMade = true;
}

// Every world value is derived first, in one pass over the transform store, so that reading each quad's
// transform below finds it current.
void SpriteBatch::Collect(const Camera& camera, int viewWidth, int viewHeight) {
    World::Current().transforms().DeriveAll();
    RefreshRendererList();
    quads.clear();
    order.clear();
    const Vector3 cameraPosition = camera.transform()->position();
    const Vector2 viewCentre{cameraPosition.x, cameraPosition.y};
    const Vector2 viewSize{static_cast<float>(viewWidth), static_cast<float>(viewHeight)};
    const float pixelsPerUnit = viewSize.y / (2 * camera.HalfHeightFor(viewSize.x / viewSize.y));
    constexpr std::size_t prefetchDistance = 8;
    for (std::size_t i = 0; i < rendererList.size(); ++i) {
        if (i + prefetchDistance < rendererList.size()) {
            PrefetchOwnFields(rendererList[i + prefetchDistance].renderer);
            PrefetchOwnFields(rendererList[i + prefetchDistance].transform);
        }
        const ListedRenderer& listed = rendererList[i];
        if (Drawable(*listed.renderer)) {
            AddRenderer(*listed.renderer, *listed.transform, camera, viewCentre, pixelsPerUnit, viewSize);
        }
    }
}

// Corners go top-left, top-right, bottom-right, bottom-left of the sprite. The unit quad's half axes are
// turned by the world rotation, then projected by dropping z; the quad is kept only when its bounds touch the
// view.
void SpriteBatch::AddRenderer(const SpriteRenderer& renderer, const Transform& transform,
                              const Camera& camera, Vector2 viewCentre, float pixelsPerUnit,
                              Vector2 viewSize) {
    const Transform::WorldValues world = transform.worldValues();
    const Vector3 position = world.position;
    if (!std::isfinite(position.z)) {
        return;
    }
    const Vector3 scale = world.scale;
    const Quaternion rotation = world.rotation;
    const Sprite* sprite = renderer.sprite.get();
    const Vector2 half = HalfExtents(sprite);
    const Vector2 rightAxis = ProjectedAxisX(rotation) * (scale.x * half.x);
    const Vector2 upAxis = ProjectedAxisY(rotation) * (scale.y * half.y);

    const Vector2 centre{viewSize.x * 0.5f + (position.x - viewCentre.x) * pixelsPerUnit,
                         viewSize.y * 0.5f - (position.y - viewCentre.y) * pixelsPerUnit};
    const Vector2 right{rightAxis.x * pixelsPerUnit, -rightAxis.y * pixelsPerUnit};
    const Vector2 up{upAxis.x * pixelsPerUnit, -upAxis.y * pixelsPerUnit};

    const float reachX = std::abs(right.x) + std::abs(up.x);
    const float reachY = std::abs(right.y) + std::abs(up.y);
    if (centre.x + reachX < 0 || centre.x - reachX > viewSize.x || centre.y + reachY < 0 ||
        centre.y - reachY > viewSize.y) {
        return;
    }
    order.push_back(BackToFrontKey(position.z, static_cast<int>(quads.size())));
    quads.push_back({{centre - right + up, centre + right + up, centre + right - up, centre - right - up},
                     Color32::FromColor(Fogged(renderer.color, camera.fogColor, camera.FogAt(position.z))),
                     sprite,
                     &renderer});
}

// The quad index in each key breaks ties, so an unstable sort (no temporary buffer) keeps creation order.
void SpriteBatch::SortBackToFront() {
    std::sort(order.begin(), order.end());
}

// The vertex list is sized once and written in place; a new run starts where the texture changes.
void SpriteBatch::Fill() {
    static constexpr Vector2 cornerUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    vertexList.resize(order.size() * 4);
    runList.clear();
    SpriteVertex* vertex = vertexList.data();
    const Sprite* runSprite = nullptr;
    for (std::uint64_t key : order) {
        const Quad& quad = quads[static_cast<std::uint32_t>(key)];
        if (runList.empty() || !SameTexture(runSprite, quad.sprite)) {
            runList.push_back({quad.renderer->sprite, static_cast<int>(vertex - vertexList.data()), 0});
            runSprite = quad.sprite;
        }
        for (int corner = 0; corner < 4; ++corner) {
            *vertex++ = {quad.corners[corner].x, quad.corners[corner].y, quad.color, cornerUv[corner].x,
                         cornerUv[corner].y};
        }
        runList.back().vertexCount += 4;
    }
}

void SpriteBatch::GrowIndexPattern() {
    for (int quad = static_cast<int>(indexPattern.size() / 6); quad < quadCount(); ++quad) {
        const int first = quad * 4;
        for (int index : {0, 1, 2, 0, 2, 3}) {
            indexPattern.push_back(first + index);
        }
    }
}

} // namespace engine
