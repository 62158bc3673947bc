#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "game/core/Singleton.h"
#include "game/picture/PixelGrid.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PictureDataBase;
struct Palette;

// Turns a picture record into the playing field: one pixel (a copy of pixelTemplate) per non-empty grid
// cell, laid out flat around the world origin under pictureRoot, grouped into rigid clusters, scattered in
// depth and switched on over 20 frames. The pixels come from a pool of 4096 made at start-up, 200 per
// frame, and go back to it with ClearPicture; no pixel is created or destroyed per level.
//
// The scene keeps pictureRoot at the origin without scale, and an orthographic main camera looking at the
// origin along z. Everything runs on the main thread; one build at a time.
class CreatePicture : public Singleton<CreatePicture> {
public:
    engine::Ref<engine::GameObject> pixelTemplate;
    engine::Ref<engine::Transform> pictureRoot;
    int clusterChance = 60;
    int clusterChanceStep = 30;
    engine::Ref<engine::Transform> poolRoot;

    // The build routine, not started; the caller runs it on its own component. showFinished lays the picture
    // out flat and fully coloured, without clusters, scatter or PictureBuilt. A clusterChance or
    // clusterChanceStep of 0 takes the field of that name. A build whose database index is invalid, whose
    // record the builder cannot use (PictureRecord), that needs more pixels than the pool holds, or that
    // would overlap a running build logs an error naming the database and index, raises BuildRefused and
    // does nothing else. A cluster stops growing once its queue of joins passes 8 per pixel of the picture,
    // which only chances far above the shipped ones reach, with one warning per build.
    engine::Routine BuildPicture(PictureDataBase& database, int pictureIndex, bool showFinished,
                                 int clusterChance, int clusterChanceStep);

    // Turns lone pixels and clusters to face the camera, keeping only the roll of pictureRoot.
    void UpdatePixelFacing();
    // Lays every placed object flat in its parent. The argument is not used.
    void ResetPixelRotations(engine::Vector3 ignored);
    // Returns every pixel to the pool and destroys the cluster objects. A build still running ends at its
    // next step without touching the pixels or raising anything, and no longer counts as running, so the
    // next build may start at once.
    void ClearPicture();
    // Fades in the pixels hidden during play at 1 alpha per second of game time, until none is below 1. Not
    // started; the caller runs it.
    engine::Routine RevealColorsRoutine();

    // Raised once per build for play, when grouping and scatter are done, in the first activation frame.
    engine::Event<>& PictureBuilt() { return pictureBuilt; }
    // Raised when BuildPicture refuses a build, after its error is logged, so that whoever waits for the
    // picture can give up.
    engine::Event<>& BuildRefused() { return buildRefused; }
    // Half the longer side of the picture last built, in world units: the scatter keeps every piece within
    // this distance of the origin.
    float cloudRadius() const { return radius; }
    // The pixels of the current picture in placement order, followed by the cluster objects.
    const std::vector<engine::Ref<engine::Transform>>& PlacedObjects() const { return placedObjects; }

protected:
    void Start() override;

private:
    struct FrontierEntry {
        engine::Transform* pixel;
        int chance;
    };
    class RunningBuild;

    engine::Routine FillPool();
    std::string FindBuildFault(const PictureDataBase& database, int pictureIndex) const;
    void SendStartEvents(int pictureIndex) const;
    void PlacePixels(const Palette& record, PixelGrid& grid, int size, bool showFinished);
    void HideOutsideCircle(const engine::Transform& pixel, engine::SpriteRenderer& renderer, int size) const;
    void ScatterInDepth(int size) const;
    void CollectFacingObjects();

    // Clustering: grows a cluster from every free pixel in turn, then wraps each in a group object.
    engine::Routine GroupPixels(PixelGrid grid, int clusterChance, int clusterChanceStep);
    bool GrowCluster(const PixelGrid& grid, engine::Transform& candidate,
                     std::vector<FrontierEntry>& frontier, int startChance, int chanceStep,
                     std::size_t queueBound) const;
    void SpreadFrom(const PixelGrid& grid, PixelGrid::Cell cell, std::vector<FrontierEntry>& frontier,
                    int chance, int chanceStep) const;
    void TrySpread(const PixelGrid& grid, PixelGrid::Cell cell, std::vector<FrontierEntry>& frontier,
                   int chance, int chanceStep, PixelGrid::Cell direction) const;
    void WrapGroup(engine::Transform& seed);

    engine::Ref<engine::Camera> mainCamera;
    float radius = 0;
    // A queue: builds take from the front, the teardown appends.
    std::deque<engine::Ref<engine::Transform>> pool;
    std::vector<engine::Ref<engine::Transform>> placedObjects;
    std::vector<engine::Ref<engine::Transform>> facingObjects;
    // The root's child-list stamp while the facing objects are exactly its children in order: the facing
    // pass then walks the children, which the hierarchy keeps valid, instead of following every reference.
    std::optional<std::uint64_t> facingAreRootChildren;
    std::vector<engine::Ref<engine::SpriteRenderer>> pixelRenderers;
    engine::Event<> pictureBuilt;
    engine::Event<> buildRefused;
    // Build and grouping routines alive since the last teardown; a stopped build's grouping keeps running
    // until it ends.
    int runningBuildRoutines = 0;
    int teardowns = 0;
    // The pool is still being made; a build waits for it.
    bool poolFilling = false;
};

} // namespace game
