/*
 * Start tests the notice before the store, so without a notice TakeSetAsideCopy is not called; a
 * missing text becomes an empty one.
 */
#include "game/startup/ProgressSetAsideNotice.h"

#include "engine/store/KeyValueStore.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"

namespace game {

void ProgressSetAsideNotice::Start() {
    if (notice && engine::KeyValueStore::TakeSetAsideCopy()) {
        notice->Show(LocalizationBase::GetText(LocalizationKeys::NoticeProgressSetAside).value_or(""));
    }
}

} // namespace game
