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
LoopEnd RunFrameLoop(Engine& engine, SdlBackend& backend, int maxFrames = 0);

} // namespace engine
