#pragma once

namespace engine {

// The backend's share of a frame: collecting input (into the EventSystem), drawing, and writing screen
// captures after the end-of-frame routines. Headless runs have none.
class FrameStages {
public:
    virtual ~FrameStages() = default;
    virtual void DispatchInput() {}
    virtual void Draw() {}
    virtual void EndOfFrame() {}
};

} // namespace engine
