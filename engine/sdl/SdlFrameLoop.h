#pragma once

namespace engine {

class Engine;
class SdlBackend;

enum class LoopEnd { Quit, FrameLimit };

// Steps the engine with the backend as its frame stages until the application quits (Application::Quit,
// or the window was closed): the quit notification goes out and the loop returns Quit. With maxFrames
// above 0 it returns FrameLimit after that many frames, without the notification. Each frame gets the
// real time since the previous one began (the first counts as one frame at the target rate, 1/60 s
// without one) and, while Time::targetFrameRate() is set, the loop sleeps off what is left of the frame.
// A frame that asks for no next one (FrameDemand) is followed by a sleep until an event arrives or the
// earliest time something is due, and the frame after it by Engine::StepAfterSleep: the clocks take the
// whole sleep, the frame's deltas one frame at the target rate. A run limited to maxFrames never sleeps:
// it counts frames, which a still screen would stop.
LoopEnd RunFrameLoop(Engine& engine, SdlBackend& backend, int maxFrames = 0);

} // namespace engine
