// The page's file picker for an image to import, linked into the game as a C function
// (web/WebGame.cpp): pixel_cloud_pick_image() opens the browser's dialog for a PNG or JPEG. The file picked
// is written into the module's file system and handed to the game by name (pixel_cloud_import_file, which
// queues it as a dropped file); the game reads, checks and refuses it as any other. The input stays in the
// page, hidden, so the browser test can set its file.
mergeInto(LibraryManager.library, {
    pixel_cloud_pick_image__deps: ['$FS'],
    pixel_cloud_pick_image: function () {
        var input = document.getElementById('pixel-cloud-image');
        if (!input) {
            input = document.createElement('input');
            input.type = 'file';
            input.id = 'pixel-cloud-image';
            input.accept = 'image/png,image/jpeg';
            input.hidden = true;
            var picked = 0;
            input.addEventListener('change', function () {
                var file = input.files && input.files[0];
                input.value = '';
                if (!file) {
                    return;
                }
                file.arrayBuffer().then(function (bytes) {
                    var name = '/tmp/picked-' + (++picked);
                    FS.writeFile(name, new Uint8Array(bytes));
                    Module.ccall('pixel_cloud_import_file', null, ['string'], [name]);
                }).catch(function (error) {
                    console.warn('Pixel Cloud: the picked image could not be read (' + error + ')');
                });
            });
            document.body.appendChild(input);
        }
        input.click();
    },
});
