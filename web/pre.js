// Runs before the game's code. The data folder /data lives in the browser's IndexedDB: it is read back
// before main starts, and each save (web/BrowserStorage.h) copies it there again.
Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pixel-cloud-storage');
    FS.syncfs(true, function (error) {
        if (error) {
            console.error('Pixel Cloud: cannot read the saved game from the browser storage: ' + error);
        }
        removeRunDependency('pixel-cloud-storage');
    });
});

// asked counts the saves the game asked for; done is the number of them that the storage holds.
Module.pixelCloudStorage = {
    asked: 0,
    done: 0,
    running: false,
    save: function () {
        this.asked++;
        if (!this.running) {
            this.run();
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
            } else {
                storage.done = upTo;
            }
            if (storage.asked > upTo) {
                storage.run();
            }
        });
    },
};
