// Built into the game only with sanitizers (app/CMakeLists.txt). The leak check runs at exit, after SDL
// has unloaded the GL driver: memory the driver still held through its own globals then looks leaked, and
// from code the checker can no longer name, so no suppression can single it out. With every library kept
// loaded until exit, that memory stays reachable and every frame keeps its library's name.

#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept {
    return 0;
}
