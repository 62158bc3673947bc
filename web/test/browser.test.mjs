// The web build in headless Chromium, played as a first-time player plays it: the splash's consent card
// agreed to and its logo seen, both read off screenshots' pixels, the privacy panel's Accept, the tutorial's
// first picture turned into place with real mouse drags and seen solved in a screenshot's pixels, then a
// reload that finds the progress kept and opens the gallery after the splash's logo, where a picture is
// played and its win screen's share pressed (a download of the screenshot, or the page's share sheet given
// it with the message); and the store page opened in a new tab. The screens passed are written as PNGs to
// ScreenshotFolder (build/web/screenshots). The page's test hook (web/TestHook.cpp) says where the buttons
// are and which drag game::DragPlanner makes next. Build the page first (scripts/web/build.sh);
// scripts/web/test.sh does both.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { Hook, Root, ScreenshotFolder, WaitFor, WaitForState } from '../game-page.mjs';
import {
    CanvasBox,
    CellsShowingThePicture,
    PassTheFirstStart,
    ScrollToOpenCell,
    Screenshot,
    SolveByDragging,
    StoredInt,
    Tap,
    WaitForSaves,
} from '../player.mjs';
import { PageSession } from '../test-session.mjs';

const session = PageSession();

// Width and height from a PNG's header, or null for bytes that are not a PNG.
function PngSize(bytes) {
    const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    if (bytes.length < 24 || !bytes.subarray(0, 8).equals(signature)) {
        return null;
    }
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Presses the win screen's share button once no share is running, so the press is not ignored.
async function PressShare(page, box) {
    const idle = await WaitForState(page, 'the share to end', (state) => state.winShown && !state.sharing);
    await Tap(page, box, idle.shareButton);
}

// The page's navigator as a browser with no share sheet (none), one whose sheet takes files (takes: it
// records the file's name, type and first bytes, and the text), or one whose sheet fails (fails).
async function SetShareSheet(page, sheet) {
    await page.evaluate((sheet) => {
        window.pixelCloudShared = [];
        const share = async (data) => {
            if (sheet === 'fails') {
                throw new DOMException('no share now', 'NotAllowedError');
            }
            const files = await Promise.all(
                data.files.map(async (file) => ({
                    name: file.name,
                    type: file.type,
                    header: Array.from(new Uint8Array(await file.slice(0, 24).arrayBuffer())),
                })),
            );
            window.pixelCloudShared.push({ files, text: data.text });
        };
        const canShare = (data) => Array.isArray(data.files);
        const present = sheet !== 'none';
        Object.defineProperty(navigator, 'share', { configurable: true, value: present ? share : undefined });
        Object.defineProperty(navigator, 'canShare', { configurable: true, value: present ? canShare : undefined });
    }, sheet);
}

// The next download the share button starts.
async function ShareAndDownload(page, box) {
    const downloaded = page.waitForEvent('download');
    await PressShare(page, box);
    return downloaded;
}

// A page on a fresh profile (its own browser storage), with the console's errors collected.
async function OpenGame() {
    const context = await session.browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(session.served.address);
    return { context, page, errors };
}

test('a first start agrees on the splash, accepts the privacy panel and solves the first tutorial picture by dragging, a reload keeps it, and a gallery picture is shared', async () => {
    const settings = JSON.parse(await readFile(join(Root, 'content/settings.json'), 'utf8'));
    const prefix = settings.keyPrefix;
    const { context, page, errors } = await OpenGame();
    const box = await CanvasBox(page);
    await PassTheFirstStart(page, box, 'first-start');
    await WaitForState(page, 'the first picture to take drags', (state) => state.rotationEnabled);
    const scattered = await CellsShowingThePicture(page, box, 'first-start-01-first-picture-scattered');
    assert.ok(scattered.matching < scattered.cells / 2, `the scattered cloud already shows the picture: ${JSON.stringify(scattered)}`);

    await SolveByDragging(page, box);
    const win = await WaitForState(page, 'the win screen', (state) => state.winShown);
    const solved = await CellsShowingThePicture(page, box, 'first-start-01-first-picture-solved');
    assert.ok(solved.matching >= solved.cells * 0.9, `the solved picture does not show: ${JSON.stringify(solved)}`);
    assert.equal(win.shareButton, null, "the tutorial's win screen leads straight on, without a share");
    await Tap(page, box, win.continueButton);
    await WaitFor('the first picture to be recorded', async () => (await StoredInt(page, `${prefix}Picture0Complete`)) === 1);
    await WaitForSaves(page);

    // A later start: the splash shows its logo without asking again, then the gallery opens.
    await page.reload();
    const splash = await WaitForState(page, 'the splash after the reload', (state) => state.splash);
    assert.equal(splash.splash.consentShown, false, "the splash's consent is asked for again");
    await WaitForState(page, "the splash's logo after the reload", (state) => state.splash?.logoLanded);
    await Screenshot(page, box, 'first-start-02-splash-logo-again');
    const second = await WaitForState(page, 'the gallery after the reload', (state) => state.galleryShown);
    await Screenshot(page, box, 'first-start-02-gallery');
    assert.equal(second.privacyShown, false, 'the consent is asked for again');
    assert.equal(await StoredInt(page, 'isPolicyAgree'), 1);
    assert.equal(await StoredInt(page, `${prefix}StartPrivacyPolicy`), 1);
    assert.equal(await StoredInt(page, `${prefix}Picture0Complete`), 1);

    const gallery = await ScrollToOpenCell(page, box);
    await Tap(page, box, gallery.openCell);
    await WaitForState(page, 'the gallery picture to take drags', (state) => state.rotationEnabled);
    await SolveByDragging(page, box);
    await WaitForState(page, "the gallery picture's win screen", (state) => state.winShown && state.shareButton);
    await Screenshot(page, box, 'first-start-03-gallery-picture-solved');

    // The share: downloaded where the browser has no share sheet, given to the sheet with the message where
    // it has one, and downloaded again when the sheet fails.
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const screenshotSize = [canvas[0] * 2, canvas[1] * 2];
    const downloads = [];
    page.on('download', (download) => downloads.push(download));
    await SetShareSheet(page, 'none');
    const download = await ShareAndDownload(page, box);
    assert.equal(download.suggestedFilename(), 'screenshot.png');
    assert.deepEqual(PngSize(await readFile(await download.path())), screenshotSize);

    await SetShareSheet(page, 'takes');
    await PressShare(page, box);
    const [shared] = await WaitFor('the share sheet', () =>
        page.evaluate(() => (window.pixelCloudShared.length ? window.pixelCloudShared : null)),
    );
    assert.equal(shared.text, `I created this in the application ${settings.shareMessageSuffix}`);
    assert.deepEqual(
        shared.files.map(({ name, type }) => [name, type]),
        [['screenshot.png', 'image/png']],
    );
    assert.deepEqual(PngSize(Buffer.from(shared.files[0].header)), screenshotSize);

    await SetShareSheet(page, 'fails');
    assert.equal((await ShareAndDownload(page, box)).suggestedFilename(), 'screenshot.png');
    assert.equal(downloads.length, 2, 'the screenshot the share sheet took was downloaded as well');
    assert.deepEqual(errors, []);
    await context.close();
});

test('a store that the browser storage holds damaged is moved aside and the game starts afresh', async () => {
    const { context, page, errors } = await OpenGame();
    const box = await CanvasBox(page);
    await PassTheFirstStart(page, box, 'damaged-store');
    await WaitForState(page, 'the first picture', (state) => state.rotationEnabled);
    await WaitForSaves(page);
    await page.evaluate(
        () =>
            new Promise((done, fail) => {
                for (const name of FS.readdir('/data').filter((file) => file.startsWith('store.sqlite'))) {
                    FS.unlink(`/data/${name}`);
                }
                FS.writeFile('/data/store.sqlite', 'not a database, but long enough to be taken for one');
                FS.syncfs(false, (error) => (error ? fail(error) : done()));
            }),
    );

    await page.reload();
    await WaitForState(page, "the splash's consent of a fresh store", (state) => state.splash?.consentShown);
    // The browser hands a new page's console messages over after some of its later answers.
    await WaitFor('the error naming the damaged store', () => errors.length > 0);
    assert.equal(errors.length, 1, errors.join('\n'));
    assert.match(errors[0], /\/data\/store\.sqlite is not a usable store .* moved it to \/data\/store\.sqlite\.damaged-/);
    const files = await page.evaluate(() => FS.readdir('/data'));
    assert.ok(files.some((file) => file.startsWith('store.sqlite.damaged-')), files.join(' '));
    await context.close();
});

test('the page opens the configured store page in a new tab and no other address', async () => {
    const settings = JSON.parse(await readFile(join(Root, 'content/settings.json'), 'utf8'));
    const { context, page, errors } = await OpenGame();
    await WaitForState(page, 'the game', () => true);
    await page.evaluate(() => {
        window.pixelCloudOpened = [];
        window.open = (...args) => {
            window.pixelCloudOpened.push(args);
            return null;
        };
    });
    const other = `${settings.storeUrl}/other`;
    assert.equal(await Hook(page, 'pixel_cloud_test_open_address', settings.storeUrl), true);
    assert.equal(await Hook(page, 'pixel_cloud_test_open_address', other), false);
    assert.deepEqual(await page.evaluate(() => window.pixelCloudOpened), [
        [settings.storeUrl, '_blank', 'noopener'],
    ]);
    assert.deepEqual(errors, [`[error] Addresses: "${other}" is not a configured address; it is not opened`]);
    await context.close();
});

// The page passes the ad network every setting the desktop passes: content whose settings say adOffline
// gets an offline network, which the main scene starts after the splash. The settings file is changed in the
// page's file system before the game starts.
test('the adOffline setting takes the simulated ad network offline', async () => {
    const context = await session.browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    await page.addInitScript(() => {
        let module;
        Object.defineProperty(window, 'Module', {
            configurable: true,
            get: () => module,
            set: (value) => {
                module = value;
                const initialized = value.onRuntimeInitialized;
                if (!initialized || initialized.offlineSettings) {
                    return;
                }
                value.onRuntimeInitialized = () => {
                    const file = '/content/settings.json';
                    const settings = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
                    FS.writeFile(file, JSON.stringify({ ...settings, adOffline: true }));
                    initialized();
                };
                value.onRuntimeInitialized.offlineSettings = true;
            },
        });
    });
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(session.served.address);
    const { splash } = await WaitForState(page, "the splash's consent card", (state) => state.splash?.consentShown);
    await Tap(page, await CanvasBox(page), splash.agreeButton);
    const started = await WaitFor('the ad network to start', () =>
        lines.find((line) => line.includes('Advertising: the simulated network serves test ads')),
    );
    assert.match(started, /it is offline, so every request fails/);
    await context.close();
});
