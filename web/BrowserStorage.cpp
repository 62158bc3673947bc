#include "web/BrowserStorage.h"

#include <emscripten.h>

namespace web {

void BrowserStorage::Save() {
    EM_ASM(Module.pixelCloudStorage.save());
}

} // namespace web
