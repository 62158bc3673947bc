// A player's own picture in the browser: at the end of the gallery, the "My pictures" section's Add button
// opens the browser's file picker, the picked PNG shows in the preview, Keep keeps it as the section's first
// picture, and a reload finds it kept in the browser's storage. A second one kept while the browser's
// storage refuses every write (IndexedDB's put throwing QuotaExceededError) brings the notice that the game
// could not be saved, and after a reload the first is still there. Build the page first
// (scripts/web/build.sh).
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { LaunchChromium } from '../chromium.mjs';
import { GameState, PageFolder, Root, WaitForState } from '../game-page.mjs';
import { CanvasBox, NextFrame, PassTheFirstStart, Pointer, Screenshot, Tap, WaitForSaves } from '../player.mjs';
import { ServePage } from '../serve.mjs';

const MaxScrollStrokes = 80;

let served;
let browser;

before(async () => {
    assert.ok(existsSync(join(PageFolder, 'index.html')), `no page in ${PageFolder}: run scripts/web/build.sh`);
    served = await ServePage(PageFolder);
    browser = await LaunchChromium();
});

after(async () => {
    await browser?.close();
    served?.server.close();
});

const Pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Picks the file through the Add button and keeps it; the state once the gallery shows again.
async function ImportAndKeep(page, box, file) {
    const atAdd = await ScrollToAddButton(page, box);
    const kept = atAdd.myPictures.kept;
    const chooser = page.waitForEvent('filechooser');
    await Tap(page, box, atAdd.myPictures.addButton);
    await (await chooser).setFiles(join(Root, file));
    const preview = await WaitForState(page, 'the preview', (state) => state.myPictures?.previewShown);
    await Screenshot(page, box, 'import-01-preview');
    await Tap(page, box, preview.myPictures.keepButton);
    return WaitForState(page, 'the picture kept', (state) => state.myPictures?.kept === kept + 1 && state.galleryShown);
}

// Slow upward strokes, each resting before it lifts, until the Add button is in the middle of the canvas.
async function ScrollToAddButton(page, box) {
    for (let stroke = 0; ; ++stroke) {
        const state = await WaitForState(page, 'the Add button', (now) => now.myPictures?.addButton);
        const distance = box.height / 2 - state.myPictures.addButton[1];
        if (Math.abs(distance) < box.height / 4) {
            return state;
        }
        assert.ok(stroke < MaxScrollStrokes, `the Add button is still ${distance} pixels from the middle`);
        const length = Math.max(-box.height * 0.4, Math.min(box.height * 0.4, distance));
        const start = { x: box.x + box.width / 2, y: box.y + box.height * (distance > 0 ? 0.3 : 0.7) };
        const device = Pointer(page);
        await device.down(start.x, start.y);
        let frame = await GameState(page);
        for (let step = 1; step <= 10; ++step) {
            await device.move(start.x, start.y + (length * step) / 10);
            frame = await NextFrame(page, frame);
        }
        await Pause(150);
        await device.up();
        await Pause(150);
    }
}

test("the gallery's Add button opens the file picker and the picked image is previewed, kept and still there after a reload, and a save the browser refuses is told", async () => {
    const context = await browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(served.address);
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
