#include "game/picture/CreatePicture.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/platform/Analytics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/core/SaveKeys.h"
#include "game/picture/PictureDataBase.h"
#include "game/picture/PictureRecord.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace game {

namespace {

constexpr int PoolSize = PictureDataBase::MaxPixels;
constexpr int PoolPixelsPerFrame = 200;
constexpr int ActivationPasses = 20;
constexpr int CameraMargin = 5;
constexpr int CandidatesPerGroupingFrame = 8;
// Queued joins a cluster may reach per pixel of the picture before it stops growing. A pixel is queued once
// for every path that reaches it while it waits, so high chances with small steps would grow the queue
// without end; the shipped chances (60, step 30) queue at most 20 joins in all and at most 4 per pixel.
constexpr int QueuedJoinsPerPixel = 8;
// Group objects are told from pixels by this name alone.
constexpr std::string_view GroupName = "Parent";

bool IsGroup(const engine::Transform& object) {
    return object.gameObject()->name == GroupName;
}

bool IsInGroup(const engine::Transform& object) {
    return object.parent() && IsGroup(*object.parent());
}

std::string DatabaseName(const PictureDataBase& database) {
    return database.gameObject() ? database.gameObject()->name : std::string("(detached)");
}

std::size_t CountPixels(const Palette& record) {
    std::size_t count = 0;
    for (const GridElement& column : record.twoGrid) {
        count +=
            static_cast<std::size_t>(std::count_if(column.gridElements.begin(), column.gridElements.end(),
                                                   [](std::uint8_t value) { return value != 0; }));
    }
    return count;
}

} // namespace

// Counts as a running build while it lives in a routine's frame and no teardown has come since it began.
// A stopped routine's frame, and this with it, is freed at the end of the frame in which it was stopped.
class CreatePicture::RunningBuild {
public:
    explicit RunningBuild(CreatePicture& builder) : builder(&builder), teardownsAtStart(builder.teardowns) {
        ++builder.runningBuildRoutines;
    }
    ~RunningBuild() {
        if (Current()) {
            --builder->runningBuildRoutines;
        }
    }
    RunningBuild(const RunningBuild&) = delete;
    RunningBuild& operator=(const RunningBuild&) = delete;

    // False once a teardown has taken the picture away: the routine then ends at once.
    bool Current() const { return builder && builder->teardowns == teardownsAtStart; }

private:
    engine::Ref<CreatePicture> builder;
    const int teardownsAtStart;
};

void CreatePicture::Start() {
    mainCamera = engine::Camera::main();
    if (!pixelTemplate || !pixelTemplate->GetComponent<engine::SpriteRenderer>()) {
        engine::Log::Error("CreatePicture: pixelTemplate is not set or has no SpriteRenderer; the pixel pool "
                           "stays empty");
        return;
    }
    StartRoutine(FillPool());
}

engine::Routine CreatePicture::FillPool() {
    poolFilling = true;
    for (int i = 0; i < PoolSize; ++i) {
        engine::GameObject* pixel = engine::GameObject::Instantiate(*pixelTemplate, poolRoot.get());
        pixel->SetActive(false);
        pool.emplace_back(pixel->transform());
        if (i % PoolPixelsPerFrame == 0) {
            co_await engine::NextFrame{};
        }
    }
    poolFilling = false;
}

engine::Routine CreatePicture::BuildPicture(PictureDataBase& database, int pictureIndex, bool showFinished,
                                            int clusterChance, int clusterChanceStep) {
    if (std::string fault = FindBuildFault(database, pictureIndex); !fault.empty()) {
        engine::Log::Error("CreatePicture: cannot build picture " + std::to_string(pictureIndex) +
                           " of database '" + DatabaseName(database) + "': " + fault);
        buildRefused.Invoke();
        co_return;
    }
    RunningBuild running(*this);
    const Palette record = database.pictures[static_cast<std::size_t>(pictureIndex)];
    SendStartEvents(pictureIndex);
    const std::size_t needed = CountPixels(record);
    do {
        co_await engine::NextFrame{};
        if (!running.Current()) {
            co_return;
        }
    } while (pool.size() < needed && poolFilling);

    pictureRoot->SetEulerAngles(engine::Vector3::zero());
    const int size = std::max(record.width(), record.height());
    radius = static_cast<float>(size) * 0.5f;
    PixelGrid grid(record.width(), record.height());
    PlacePixels(record, grid, size, showFinished);
    if (mainCamera) {
        mainCamera->orthographicSize = static_cast<float>(size + CameraMargin);
    }

    if (!showFinished) {
        co_await GroupPixels(std::move(grid), clusterChance, clusterChanceStep);
        co_await engine::NextFrame{};
        if (!running.Current()) {
            co_return;
        }
        ScatterInDepth(size);
        co_await engine::NextFrame{};
        if (!running.Current()) {
            co_return;
        }
        CollectFacingObjects();
        pictureBuilt.Invoke();
    }

    // Interleaved, so that the picture comes into view evenly.
    const std::size_t count = placedObjects.size();
    for (std::size_t pass = 0; pass < ActivationPasses && running.Current(); ++pass) {
        for (std::size_t i = pass; i < count; i += ActivationPasses) {
            if (placedObjects[i]) {
                placedObjects[i]->gameObject()->SetActive(true);
            }
        }
        co_await engine::NextFrame{};
    }
}

std::string CreatePicture::FindBuildFault(const PictureDataBase& database, int pictureIndex) const {
    if (runningBuildRoutines > 0) {
        return "another build is still running";
    }
    if (pictureIndex < 0 || static_cast<std::size_t>(pictureIndex) >= database.pictures.size()) {
        return "no such picture, the database holds " + std::to_string(database.pictures.size());
    }
    const Palette& record = database.pictures[static_cast<std::size_t>(pictureIndex)];
    if (const std::optional<std::string> fault = PictureRecord::FindFault(record)) {
        return "the picture " + *fault;
    }
    // A level started in the first frames waits for the pool to fill rather than being refused.
    if (const std::size_t needed = CountPixels(record);
        needed > PoolSize || (needed > pool.size() && !poolFilling)) {
        return "it needs " + std::to_string(needed) + " pixels, the pool holds " +
               std::to_string(pool.size());
    }
    return {};
}

void CreatePicture::SendStartEvents(int pictureIndex) const {
    engine::AnalyticsClient& analytics = engine::Analytics::Client();
    analytics.DesignEvent("StartPuzzleNum" + std::to_string(pictureIndex));
    if (SaveKeys::FirstTry.Get() == 0) {
        analytics.DesignEvent("FirstTry");
        SaveKeys::FirstTry.Set(1);
    }
}

void CreatePicture::PlacePixels(const Palette& record, PixelGrid& grid, int size, bool showFinished) {
    const int width = record.width();
    const int height = record.height();
    for (int x = 0; x < width; ++x) {
        const std::vector<std::uint8_t>& column = record.twoGrid[static_cast<std::size_t>(x)].gridElements;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t value = column[static_cast<std::size_t>(y)];
            if (value == 0) {
                continue;
            }
            engine::Transform* pixel = pool.front().get();
            pixel->SetParent(pictureRoot.get());
            pool.pop_front();
            pixel->SetPosition({static_cast<float>(x - width / 2), static_cast<float>(y - height / 2), 0});
            auto* renderer = pixel->gameObject()->GetComponent<engine::SpriteRenderer>();
            renderer->color = record.palette[value];
            grid.Place(x, y, pixel);
            placedObjects.emplace_back(pixel);
            pixelRenderers.emplace_back(renderer);
            if (!showFinished) {
                HideOutsideCircle(*pixel, *renderer, size);
            }
        }
    }
}

// The corners of the picture stay invisible during play; the reveal fades them in after the solve.
void CreatePicture::HideOutsideCircle(const engine::Transform& pixel, engine::SpriteRenderer& renderer,
                                      int size) const {
    if (pixel.position().magnitude() > static_cast<float>(size / 2)) {
        renderer.color.a = 0;
    }
}

// Every piece ends inside the cylinders of radius size / 2 about the x and the y axis, so that the cloud
// stays within the view however it is turned.
void CreatePicture::ScatterInDepth(int size) const {
    const float radius = static_cast<float>(size) * 0.5f;
    for (int i = 0; i < pictureRoot->childCount(); ++i) {
        engine::Transform* piece = pictureRoot->GetChild(i);
        const engine::Vector3 position = piece->position();
        const float range = std::min(std::sqrt(radius * radius - position.y * position.y),
                                     std::sqrt(radius * radius - position.x * position.x));
        piece->SetPosition({position.x, position.y, engine::Random::Range(-range, range)});
    }
}

void CreatePicture::CollectFacingObjects() {
    for (const engine::Ref<engine::Transform>& placed : placedObjects) {
        if (placed && !IsInGroup(*placed)) {
            facingObjects.push_back(placed);
        }
    }
    const engine::Transform& root = *pictureRoot;
    bool sameAsChildren = static_cast<int>(facingObjects.size()) == root.childCount();
    for (int i = 0; sameAsChildren && i < root.childCount(); ++i) {
        sameAsChildren = facingObjects[static_cast<std::size_t>(i)] == root.GetChild(i);
    }
    if (sameAsChildren) {
        facingAreRootChildren = root.childListStamp();
    }
}

// Facing objects are children of the root, so one local rotation, worked out once, faces them all; one
// moved elsewhere gets its own.
void CreatePicture::UpdatePixelFacing() {
    engine::Transform& root = *pictureRoot;
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 0, root.eulerAngles().z);
    const engine::Quaternion localFacing =
        (engine::Quaternion::Inverse(root.rotation()) * facing).normalized();
    if (facingAreRootChildren == root.childListStamp()) {
        const int count = root.childCount();
        for (int i = 0; i < count; ++i) {
            root.GetChild(i)->SetLocalRotation(localFacing);
        }
        return;
    }
    for (const engine::Ref<engine::Transform>& object : facingObjects) {
        if (engine::Transform* transform = object.get(); transform && transform->parent() == &root) {
            transform->SetLocalRotation(localFacing);
        } else if (transform) {
            transform->SetRotation(facing);
        }
    }
}

void CreatePicture::ResetPixelRotations(engine::Vector3) {
    for (const engine::Ref<engine::Transform>& placed : placedObjects) {
        if (placed) {
            placed->SetLocalRotation(engine::Quaternion::identity());
        }
    }
}

engine::Routine CreatePicture::GroupPixels(PixelGrid grid, int clusterChance, int clusterChanceStep) {
    RunningBuild running(*this);
    const int startChance = clusterChance != 0 ? clusterChance : this->clusterChance;
    const int chanceStep = clusterChanceStep != 0 ? clusterChanceStep : this->clusterChanceStep;
    const std::size_t queueBound = static_cast<std::size_t>(QueuedJoinsPerPixel * pictureRoot->childCount());

    // The index walks the root's child list as it is at each test: pixels taken into a cluster leave it.
    std::vector<FrontierEntry> frontier;
    bool boundReached = false;
    int index = 0;
    while (index < pictureRoot->childCount()) {
        engine::Transform& candidate = *pictureRoot->GetChild(index);
        const bool grew = candidate.childCount() == 0 &&
                          GrowCluster(grid, candidate, frontier, startChance, chanceStep, queueBound);
        // A cluster cut short leaves its queue past the bound.
        if (frontier.size() > queueBound && !boundReached) {
            boundReached = true;
            engine::Log::Warning("CreatePicture: clustering a " + std::to_string(grid.Width()) + " x " +
                                 std::to_string(grid.Height()) + " picture queued more than " +
                                 std::to_string(queueBound) +
                                 " joins for one cluster; clusters stop growing there");
        }
        ++index;
        if (grew && index % CandidatesPerGroupingFrame == 0) {
            co_await engine::NextFrame{};
            if (!running.Current()) {
                co_return;
            }
        }
    }

    std::vector<engine::Ref<engine::Transform>> seeds;
    for (int i = 0; i < pictureRoot->childCount(); ++i) {
        if (engine::Transform* child = pictureRoot->GetChild(i); child->childCount() > 0) {
            seeds.emplace_back(child);
        }
    }
    co_await engine::NextFrame{};
    if (!running.Current()) {
        co_return;
    }
    for (const engine::Ref<engine::Transform>& seed : seeds) {
        if (seed) {
            WrapGroup(*seed);
        }
    }
}

// Floods out from the candidate through free neighbours; every pixel reached moves under the candidate.
// Returns whether any did. Once more than queueBound joins are queued the cluster stops growing, and the
// pixels still queued stay free.
bool CreatePicture::GrowCluster(const PixelGrid& grid, engine::Transform& candidate,
                                std::vector<FrontierEntry>& frontier, int startChance, int chanceStep,
                                std::size_t queueBound) const {
    frontier.clear();
    SpreadFrom(grid, grid.CellOf(&candidate), frontier, startChance, chanceStep);
    if (frontier.empty()) {
        return false;
    }
    // Entries are handled first in, first out; handled ones stay behind `next` rather than being removed.
    for (std::size_t next = 0; next < frontier.size() && frontier.size() <= queueBound; ++next) {
        const FrontierEntry entry = frontier[next];
        SpreadFrom(grid, grid.CellOf(entry.pixel), frontier, entry.chance, chanceStep);
        if (entry.pixel != &candidate) {
            entry.pixel->SetParent(&candidate);
        }
        const engine::Vector3 local = entry.pixel->localPosition();
        entry.pixel->SetLocalPosition({local.x, local.y, 0});
    }
    return true;
}

// Always four join tests, in this order: up, down, left, right.
void CreatePicture::SpreadFrom(const PixelGrid& grid, PixelGrid::Cell cell,
                               std::vector<FrontierEntry>& frontier, int chance, int chanceStep) const {
    static constexpr PixelGrid::Cell directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (PixelGrid::Cell direction : directions) {
        TrySpread(grid, cell, frontier, chance, chanceStep, direction);
    }
}

void CreatePicture::TrySpread(const PixelGrid& grid, PixelGrid::Cell cell,
                              std::vector<FrontierEntry>& frontier, int chance, int chanceStep,
                              PixelGrid::Cell direction) const {
    if (engine::Random::Range(0, 100) >= chance) {
        return;
    }
    if (engine::Transform* neighbour = grid.FreePixelAt(cell + direction, pictureRoot.get())) {
        frontier.push_back({neighbour, chance - chanceStep});
    }
}

// Puts the seed and its joined pixels under a new group object at the centre of their bounding box.
void CreatePicture::WrapGroup(engine::Transform& seed) {
    std::vector<engine::Transform*> members{&seed};
    for (int i = 0; i < seed.childCount(); ++i) {
        members.push_back(seed.GetChild(i));
    }
    const engine::Vector3 seedPosition = seed.position();
    float left = seedPosition.x, right = seedPosition.x, bottom = seedPosition.y, top = seedPosition.y;
    for (const engine::Transform* member : members) {
        const engine::Vector3 position = member->position();
        left = std::min(left, position.x);
        right = std::max(right, position.x);
        bottom = std::min(bottom, position.y);
        top = std::max(top, position.y);
    }

    engine::Transform* group =
        engine::GameObject::Create(std::string(GroupName), *seed.gameObject()->scene())->transform();
    group->SetParent(seed.parent());
    group->SetRotation(seed.rotation());
    placedObjects.emplace_back(group);
    group->SetPosition({left + (right - left) * 0.5f, bottom + (top - bottom) * 0.5f, seedPosition.z});
    for (engine::Transform* member : members) {
        member->SetParent(group);
    }
}

void CreatePicture::ClearPicture() {
    ++teardowns;
    runningBuildRoutines = 0;
    if (pictureRoot->childCount() == 0) {
        return;
    }
    for (const engine::Ref<engine::Transform>& placed : placedObjects) {
        if (!placed || IsGroup(*placed)) {
            continue;
        }
        placed->SetParent(poolRoot.get());
        placed->SetRotation(engine::Quaternion::identity());
        placed->gameObject()->SetActive(false);
        pool.push_back(placed);
    }
    facingObjects.clear();
    facingAreRootChildren.reset();
    placedObjects.clear();
    pixelRenderers.clear();
    // By now only the emptied group objects are left under the root.
    for (int i = pictureRoot->childCount() - 1; i >= 0; --i) {
        engine::Destroy(pictureRoot->GetChild(i)->gameObject());
    }
}

engine::Routine CreatePicture::RevealColorsRoutine() {
    bool changed = true;
    while (changed) {
        changed = false;
        for (const engine::Ref<engine::SpriteRenderer>& renderer : pixelRenderers) {
            if (!renderer || renderer->color.a >= 1) {
                continue;
            }
            renderer->color.a += engine::Time::deltaTime();
            changed = true;
        }
        co_await engine::NextFrame{};
    }
}

} // namespace game
