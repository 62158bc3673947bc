// The page's share of a file, linked into the game as a C function (web/WebAndroidBridge.cpp):
// pixel_cloud_share_file(name, type, text, bytes, size) with C strings and the file's bytes in the heap.
// Where the browser can share such a file, navigator.share offers it with the text; elsewhere, and when that
// share fails other than by the player's cancel, the file is downloaded from an <a download> link without
// the text. The link's address is freed a minute later, long after the browser has started the download.
mergeInto(LibraryManager.library, {
    pixel_cloud_share_file: function (name, type, text, bytes, size) {
        var file = new File([HEAPU8.slice(bytes, bytes + size)], UTF8ToString(name), { type: UTF8ToString(type) });
        var download = function () {
            var link = document.createElement('a');
            link.href = URL.createObjectURL(file);
            link.download = file.name;
            link.click();
            setTimeout(function () {
                URL.revokeObjectURL(link.href);
            }, 60000);
        };
        var shared = { files: [file], text: UTF8ToString(text) };
        if (!navigator.canShare || !navigator.canShare(shared)) {
            download();
            return;
        }
        navigator.share(shared).catch(function (error) {
            if (error.name !== 'AbortError') {
                console.warn('Pixel Cloud: the browser could not share ' + file.name + ' (' + error + '); it is downloaded instead');
                download();
            }
        });
    },
});
