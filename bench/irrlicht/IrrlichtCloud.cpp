/*
 * Reproduces the playing frame's turning and facing work on Irrlicht scene nodes. The constructor
 * builds the grid once; Frame then updates a rotation kept as a quaternion, converts it to the
 * Euler degrees that Irrlicht takes, and has the nodes derive their absolute transformations.
 * LastChildX reads a result of that pass.
 */
#include "bench/irrlicht/IrrlichtCloud.h"

#include "engine/math/Quaternion.h"

#include <irrlicht.h>

#include <vector>

namespace bench_support {

using engine::Quaternion;

namespace {

constexpr int Side = 64;
constexpr float Sensitivity = 10;

irr::core::vector3df EulerDegreesOf(Quaternion q) {
    irr::core::vector3df radians;
    irr::core::quaternion(q.x, q.y, q.z, q.w).toEuler(radians);
    return radians * irr::core::RADTODEG;
}

} // namespace

// The device's scene manager owns the nodes, so these pointers are valid only until the device is
// dropped.
struct IrrlichtCloud::Nodes {
    irr::IrrlichtDevice* device = nullptr;
    irr::scene::ISceneNode* root = nullptr;
    std::vector<irr::scene::ISceneNode*> children;
    Quaternion rotation = Quaternion::Euler(40, 130, 20);
    irr::u32 time = 0;
};

IrrlichtCloud::IrrlichtCloud() : nodes(std::make_unique<Nodes>()) {
    nodes->device = irr::createDevice(irr::video::EDT_NULL);
    irr::scene::ISceneManager* scene = nodes->device->getSceneManager();
    nodes->root = scene->addEmptySceneNode();
    for (int i = 0; i < Side * Side; ++i) {
        irr::scene::ISceneNode* child = scene->addEmptySceneNode(nodes->root);
        child->setPosition(irr::core::vector3df(static_cast<float>(i % Side - Side / 2),
                                                static_cast<float>(i / Side - Side / 2),
                                                static_cast<float>(i % 61 - 30)));
        nodes->children.push_back(child);
    }
}

// Defined here because unique_ptr needs the complete Nodes type to delete it.
IrrlichtCloud::~IrrlichtCloud() {
    nodes->device->drop();
}

void IrrlichtCloud::Frame(engine::Vector2 drag) {
    Quaternion& rotation = nodes->rotation;
    // Multiplying on the left turns about the world's axes, and normalizing stops rounding errors
    // from building up over frames.
    rotation = (Quaternion::Euler(drag.y * Sensitivity, -(drag.x * Sensitivity), 0) * rotation).normalized();
    const Quaternion facing = Quaternion::Euler(0, 0, rotation.eulerAngles().z);
    // The root's rotation times this local one leaves just the facing rotation, whatever the
    // child, so one value serves them all.
    const irr::core::vector3df local = EulerDegreesOf((Quaternion::Inverse(rotation) * facing).normalized());
    nodes->root->setRotation(EulerDegreesOf(rotation));
    for (irr::scene::ISceneNode* child : nodes->children) {
        child->setRotation(local);
    }
    // Updates the root's absolute transformation before its children's, which build on it; the
    // rotations must therefore be set first.
    nodes->root->OnAnimate(++nodes->time);
}

float IrrlichtCloud::LastChildX() const {
    return nodes->children.back()->getAbsolutePosition().X;
}

} // namespace bench_support
