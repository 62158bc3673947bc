#pragma once

namespace web {

// The page's data folder lives in memory; the browser's IndexedDB keeps it between visits. pre.js mounts it
// at /data and reads it back before the game starts, once the tab holds the game (one-tab.js); Save copies
// the folder to IndexedDB, which the page refuses, with an error, in a tab that has handed the game over.
// Saves never overlap: one asked for while another runs follows it, so the last commit always reaches the
// storage. A save the browser refuses is logged and told to the player (pixel_cloud_save_failed). The page's
// Module.pixelCloudStorage counts the saves asked for and those done, for the browser test.
class BrowserStorage {
public:
    static void Save();
};

} // namespace web
