#pragma once

#include "engine/math/Vector2.h"

#include <memory>

namespace bench_support {

// A root with 64 x 64 child nodes in Irrlicht's scene graph on its null device. Irrlicht 1.8's headers are
// not C++20, so they stay in the source, which is built as C++17.
class IrrlichtCloud {
public:
    IrrlichtCloud();
    ~IrrlichtCloud();
    IrrlichtCloud(const IrrlichtCloud&) = delete;
    IrrlichtCloud& operator=(const IrrlichtCloud&) = delete;

    // The root turns by the drag as PictureRotate turns it, every child is given the one local rotation that
    // faces it to the viewer keeping the root's roll, and the scene graph derives every node's absolute
    // transformation.
    void Frame(engine::Vector2 drag);
    // The absolute x of the last child, to keep the work observable.
    float LastChildX() const;

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes;
};

} // namespace bench_support
