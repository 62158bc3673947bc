// The page as an installed game: its manifest and icons, a second visit without a network played from the
// service worker's copy with the progress kept, and a new build served over a cached one taking its place
// with the store untouched. Each test has a fresh profile, so no cached build leaks between them.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { LaunchChromium } from '../chromium.mjs';
import { PageFolder, Root, WaitFor, WaitForState } from '../game-page.mjs';
import { PackagePage } from '../package-page.mjs';
import { CanvasBox, PassTheFirstStart, SolveByDragging, StoredInt, Tap, WaitForSaves } from '../player.mjs';
import { ServePage } from '../serve.mjs';

let browser;
let prefix;

before(async () => {
    assert.ok(existsSync(join(PageFolder, 'index.html')), `no page in ${PageFolder}: run scripts/web/build.sh`);
    browser = await LaunchChromium();
    prefix = JSON.parse(await readFile(join(Root, 'content/settings.json'), 'utf8')).keyPrefix;
});

after(async () => {
    await browser?.close();
});

async function OpenGame(address) {
    const profile = await browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await profile.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address);
    return { profile, page, errors };
}

// The service worker has the build's files and answers the page's requests; the names of its caches.
async function WaitForOfflineCopy(page) {
    return WaitFor('the offline copy of the page', () =>
        page.evaluate(async () => (navigator.serviceWorker.controller ? caches.keys() : null)),
    );
}

async function WaitForGame(page) {
    await WaitForState(page, 'the game to run', () => true);
}

test('the manifest names the game, its icons and colours, and every icon is a PNG of its size', async () => {
    const served = await ServePage(PageFolder);
    try {
        const response = await fetch(`${served.address}manifest.webmanifest`);
        assert.equal(response.headers.get('content-type'), 'application/manifest+json');
        const manifest = await response.json();
        assert.equal(manifest.name, 'Pixel Cloud');
        assert.equal(manifest.orientation, 'any');
        assert.equal(manifest.theme_color, '#bde3fa');
        const sizes = new Set();
        for (const icon of manifest.icons) {
            const bytes = Buffer.from(await (await fetch(new URL(icon.src, served.address))).arrayBuffer());
            assert.equal(bytes.toString('latin1', 1, 4), 'PNG', icon.src);
            assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
            sizes.add(icon.sizes);
        }
        assert.ok(sizes.has('192x192') && sizes.has('512x512'), [...sizes].join(' '));
        assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
    } finally {
        served.server.close();
    }
});

test('the server sends each file compressed where the browser takes it, with its type, and revalidated', async () => {
    const served = await ServePage(PageFolder);
    try {
        const cases = [
            ['index.wasm', 'br, gzip', 'application/wasm', 'br'],
            ['index.data', 'gzip', 'application/octet-stream', 'gzip'],
            ['index.js', '', 'text/javascript; charset=utf-8', null],
            ['', 'gzip, deflate, br', 'text/html; charset=utf-8', 'br'],
            ['icons/icon-192.png', 'br', 'image/png', null],
        ];
        for (const [file, accepted, type, encoding] of cases) {
            const response = await fetch(`${served.address}${file}`, { headers: { 'Accept-Encoding': accepted } });
            assert.equal(response.status, 200, file);
            assert.equal(response.headers.get('content-type'), type, file);
            assert.equal(response.headers.get('content-encoding'), encoding, file);
            assert.equal(response.headers.get('cache-control'), 'no-cache', file);
            const again = await fetch(`${served.address}${file}`, {
                headers: { 'Accept-Encoding': accepted, 'If-None-Match': response.headers.get('etag') },
            });
            assert.equal(again.status, 304, file);
        }
        assert.equal((await fetch(`${served.address}index.wasm.br`)).status, 404);
    } finally {
        served.server.close();
    }
});

test('a second visit without a network plays a level from the offline copy and keeps the progress', async () => {
    const served = await ServePage(PageFolder);
    const { profile, page, errors } = await OpenGame(served.address);
    try {
        await WaitForOfflineCopy(page);
        await profile.setOffline(true);
        await page.reload();
        const box = await CanvasBox(page);
        await PassTheFirstStart(page, box, 'offline');
        await WaitForState(page, 'the first picture to take drags', (state) => state.rotationEnabled);
        await SolveByDragging(page, box);
        const win = await WaitForState(page, 'the win screen', (state) => state.winShown);
        await Tap(page, box, win.continueButton);
        await WaitFor('the level to be recorded', async () => (await StoredInt(page, `${prefix}LevelCompleted`)) === 1);
        await WaitForSaves(page);
        await page.reload();
        await WaitForGame(page);
        assert.equal(await StoredInt(page, `${prefix}LevelCompleted`), 1);
        assert.equal(await StoredInt(page, 'isPolicyAgree'), 1);
        assert.deepEqual(errors, []);
    } finally {
        await profile.close();
        served.server.close();
    }
});

test('a new build served over the cached one replaces it, and the store is untouched', async () => {
    const folder = await mkdtemp(join(tmpdir(), 'pixel-cloud-page-'));
    await cp(PageFolder, folder, { recursive: true });
    const served = await ServePage(folder);
    const { profile, page, errors } = await OpenGame(served.address);
    try {
        await PassTheFirstStart(page, await CanvasBox(page), 'update');
        await WaitForState(page, 'the first picture', (state) => state.rotationEnabled);
        await WaitForSaves(page);
        const [oldCache] = await WaitForOfflineCopy(page);

        // The next build differs in its page, so its worker names another build.
        const marker = '<!-- the next build -->';
        const index = join(folder, 'index.html');
        await writeFile(index, (await readFile(index, 'utf8')).replace('</body>', `${marker}\n</body>`));
        const build = PackagePage(folder);
        assert.notEqual(`pixel-cloud-${build}`, oldCache);

        // The visit after the new build was served checks for a new worker, as the browser does on its own
        // in its time after a visit (which a test cannot wait for), and the new worker takes over.
        await page.reload();
        await WaitForGame(page);
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await WaitFor('the new build to take over', () =>
            page.evaluate(async (name) => (await caches.keys()).join() === name, `pixel-cloud-${build}`),
        );
        await page.reload();
        assert.ok((await page.content()).includes(marker), 'the page is still the old build');
        await WaitForGame(page);
        assert.equal(await StoredInt(page, 'isPolicyAgree'), 1);
        assert.equal(await StoredInt(page, `${prefix}StartPrivacyPolicy`), 1);

        // Without a network, the new build is the one kept.
        await profile.setOffline(true);
        await page.reload();
        assert.ok((await page.content()).includes(marker), 'the offline copy is still the old build');
        await WaitForGame(page);
        assert.equal(await StoredInt(page, 'isPolicyAgree'), 1);
        assert.deepEqual(errors, []);
    } finally {
        await profile.close();
        served.server.close();
        await rm(folder, { recursive: true, force: true });
    }
});
