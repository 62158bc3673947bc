// A player's own picture in the browser: at the end of the gallery, the "My pictures" section's Add button
// opens the browser's file picker, the picked PNG shows in the preview, Keep keeps it as the section's first
// picture, and a reload finds it kept in the browser's storage. A second one kept while the browser's
// storage refuses every write (IndexedDB's put throwing QuotaExceededError) brings the notice that the game
// could not be saved, and after a reload the first is still there. Build the page first
// (scripts/web/build.sh).
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { Root, WaitForState } from '../game-page.mjs';
import { CanvasBox, PassTheFirstStart, ScrollToTheMiddle, Screenshot, Tap, WaitForSaves } from '../player.mjs';
import { PageSession } from '../test-session.mjs';

// The section comes after 121 pictures, far below the gallery's top.
const MaxScrollStrokes = 80;

const session = PageSession();

// Picks the file through the Add button and keeps it; the state once the gallery shows again.
async function ImportAndKeep(page, box, file) {
    const atAdd = await ScrollToTheMiddle(page, box, 'the Add button', (state) => state.myPictures?.addButton, MaxScrollStrokes);
    const kept = atAdd.myPictures.kept;
    const chooser = page.waitForEvent('filechooser');
    await Tap(page, box, atAdd.myPictures.addButton);
    await (await chooser).setFiles(join(Root, file));
    const preview = await WaitForState(page, 'the preview', (state) => state.myPictures?.previewShown);
    await Screenshot(page, box, 'import-01-preview');
    await Tap(page, box, preview.myPictures.keepButton);
    return WaitForState(page, 'the picture kept', (state) => state.myPictures?.kept === kept + 1 && state.galleryShown);
}

test("the gallery's Add button opens the file picker and the picked image is previewed, kept and still there after a reload, and a save the browser refuses is told", async () => {
    const context = await session.browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(session.served.address);
    await PassTheFirstStart(page, await CanvasBox(page), 'import');
    await WaitForState(page, 'the first tutorial picture', (state) => state.rotationEnabled);
    await WaitForSaves(page);
    await page.reload();
    await WaitForState(page, 'the gallery', (state) => state.galleryShown);
    const box = await CanvasBox(page);

    await ImportAndKeep(page, box, 'content/pictures/gallery/farm.png');
    await Screenshot(page, box, 'import-02-kept');
    await WaitForSaves(page);

    await page.evaluate(() => {
        IDBObjectStore.prototype.put = () => {
            throw new DOMException('the test fills the storage', 'QuotaExceededError');
        };
    });
    await ImportAndKeep(page, box, 'content/pictures/gallery/sunset.png');
    const told = await WaitForState(page, 'the notice of the refused save', (state) => state.notice);
    assert.match(told.notice, /no room to save/);
    await Screenshot(page, box, 'import-03-storage-full');

    await page.reload();
    const reloaded = await WaitForState(page, 'the gallery again', (state) => state.galleryShown && state.myPictures);
    assert.equal(reloaded.myPictures.kept, 1, 'the picture kept before the storage filled up is gone');
    assert.deepEqual(errors, []);
    await context.close();
});
