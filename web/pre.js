// Runs before the game's code. The data folder /data lives in the browser's IndexedDB: it is read back
// before main starts, once this tab holds the game (one-tab.js), and each save (web/BrowserStorage.h)
// copies it there again while the tab plays. The lock is asked for and the store read while the module
// still compiles (preInit runs once the page's script has run, before the module is ready).
Module.preInit = (Module.preInit || []).concat(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pixel-cloud-storage');
    PixelCloudTab.claim(function () {
        FS.syncfs(true, function (error) {
            if (error) {
                console.error('Pixel Cloud: cannot read the saved game from the browser storage: ' + error);
            }
            removeRunDependency('pixel-cloud-storage');
        });
    });
});

Module.postRun = (Module.postRun || []).concat(function () {
    PixelCloudTab.onGameStarted();
});

// asked counts the saves the game asked for; done is the number of them that the storage holds.
Module.pixelCloudStorage = {
    asked: 0,
    done: 0,
    running: false,
    // Called once no save runs any more.
    whenIdle: [],
    save: function () {
        if (!PixelCloudTab.mayWrite()) {
            console.error('Pixel Cloud: a save was asked for while another tab has the game; it is not written');
            return;
        }
        this.asked++;
        if (!this.running) {
            this.run();
        }
    },
    whenSaved: function (callback) {
        if (this.running) {
            this.whenIdle.push(callback);
        } else {
            callback();
        }
    },
    run: function () {
        var storage = this;
        var upTo = storage.asked;
        storage.running = true;
        FS.syncfs(false, function (error) {
            storage.running = false;
            if (error) {
                console.error('Pixel Cloud: cannot save the game to the browser storage: ' + error);
                // Later, not from inside the game's own call: the storage may refuse at once, in the save.
                setTimeout(function () {
                    Module.ccall('pixel_cloud_save_failed', null, [], []);
                }, 0);
            } else {
                storage.done = upTo;
            }
            if (storage.asked > upTo) {
                storage.run();
                return;
            }
            var callbacks = storage.whenIdle;
            storage.whenIdle = [];
            callbacks.forEach(function (callback) {
                callback();
            });
        });
    },
};
