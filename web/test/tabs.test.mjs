// Two or three tabs of the page in one browser profile, so sharing one browser storage: one tab plays at a
// time, a tab that waits offers to play here and takes the game over from the one that plays, and no tab
// writes over progress that it did not read. The waiting and handed-over screens are written as PNGs to
// ScreenshotFolder (build/web/screenshots).
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { LaunchChromium } from '../chromium.mjs';
import { GameState, PageFolder, Root, ScreenshotFolder, WaitFor, WaitForState } from '../game-page.mjs';
import { CanvasBox, PassTheFirstStart, ScrollToOpenCell, SolveByDragging, StoredInt, Tap, WaitForSaves } from '../player.mjs';
import { ServePage } from '../serve.mjs';

let served;
let browser;
let prefix;

before(async () => {
    assert.ok(existsSync(join(PageFolder, 'index.html')), `no page in ${PageFolder}: run scripts/web/build.sh`);
    served = await ServePage(PageFolder);
    browser = await LaunchChromium();
    prefix = JSON.parse(await readFile(join(Root, 'content/settings.json'), 'utf8')).keyPrefix;
    await mkdir(ScreenshotFolder, { recursive: true });
});

after(async () => {
    await browser?.close();
    served?.server.close();
});

// A fresh profile: its tabs share one browser storage, one set of locks and one broadcast channel.
function NewProfile(locale = 'en-US') {
    return browser.newContext({ viewport: { width: 600, height: 1000 }, locale });
}

// A tab of the page, with the console's errors collected.
async function OpenTab(profile) {
    const page = await profile.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(served.address);
    return { page, errors };
}

// The page's own screen while the game is not played in the tab: its state, or null while it is hidden.
async function TabScreen(page) {
    return page.evaluate(() => {
        const screen = document.getElementById('tab');
        return screen.hidden
            ? null
            : {
                  state: screen.dataset.state,
                  title: document.getElementById('tab-title').textContent,
                  message: document.getElementById('tab-message').textContent,
                  button: document.getElementById('tab-play').hidden ? null : document.getElementById('tab-play').textContent,
              };
    });
}

async function WaitForScreen(page, state) {
    return WaitFor(`the tab's ${state} screen`, async () => {
        const screen = await TabScreen(page);
        return screen?.state === state ? screen : null;
    });
}

// Once the tab either runs the game or offers to play here, presses Play here if it offers.
async function PlayHere(page) {
    const offered = await WaitFor('the game or the offer to play here', () =>
        page.evaluate(() => {
            const button = document.getElementById('tab-play');
            if (button && !document.getElementById('tab').hidden && !button.hidden) {
                return 'offered';
            }
            return typeof Module !== 'undefined' && Module.calledRun === true ? 'playing' : null;
        }),
    );
    if (offered === 'offered') {
        await page.click('#tab-play');
    }
}

// The game runs in the tab, its store read.
async function WaitForGame(page) {
    await WaitForState(page, 'the game to run', () => true);
}

async function ScreenshotOfPage(page, name) {
    await writeFile(join(ScreenshotFolder, `${name}.png`), await page.screenshot({ type: 'png' }));
}

// Solves the picture in play and goes on past its win screen until the store counts it, which makes
// completed levels in all.
async function SolveThePictureInPlay(page, completed) {
    const box = await CanvasBox(page);
    await WaitForState(page, 'a picture to take drags', (state) => state.rotationEnabled);
    await SolveByDragging(page, box);
    const win = await WaitForState(page, 'the win screen', (state) => state.winShown);
    await Tap(page, box, win.continueButton);
    await WaitFor(`${completed} levels to be recorded`, async () => (await StoredInt(page, `${prefix}LevelCompleted`)) === completed);
    await WaitForSaves(page);
}

test('a tab left on the consent while another solves the first picture does not write over it', async () => {
    const profile = await NewProfile();
    const first = await OpenTab(profile);
    await WaitForState(first.page, "the first tab's consent", (state) => state.splash?.consentShown);

    const second = await OpenTab(profile);
    await PlayHere(second.page);
    await PassTheFirstStart(second.page, await CanvasBox(second.page), 'tabs-second');
    await SolveThePictureInPlay(second.page, 1);
    await WaitFor('the solved picture to be recorded', async () => (await StoredInt(second.page, `${prefix}Picture0Complete`)) === 1);
    await WaitForSaves(second.page);

    const third = await OpenTab(profile);
    await PlayHere(third.page);
    await WaitForGame(third.page);
    assert.equal(await StoredInt(third.page, `${prefix}Picture0Complete`), 1, 'a third tab does not read the solved picture');
    await third.page.close();

    // The first tab, still where it was left, is answered as a player answers it.
    await PlayHere(first.page);
    const { splash } = await WaitForState(first.page, 'the splash', (state) => state.splash?.consentShown || state.splash?.logoLanded);
    if (splash.consentShown) {
        await PassTheFirstStart(first.page, await CanvasBox(first.page), 'tabs-first');
        await WaitForState(first.page, 'the first picture', (state) => state.rotationEnabled);
        await WaitForSaves(first.page);
    }
    // A reload of the playing tab plays again at once.
    await first.page.reload();
    await WaitForGame(first.page);
    assert.equal(await StoredInt(first.page, `${prefix}Picture0Complete`), 1, 'the solved picture is gone');
    assert.deepEqual([...first.errors, ...second.errors, ...third.errors], []);
    await profile.close();
});

test('the game handed from tab to tab keeps the progress made in either tab', async () => {
    const profile = await NewProfile();
    const first = await OpenTab(profile);
    await PassTheFirstStart(first.page, await CanvasBox(first.page), 'hand-over-first');
    await SolveThePictureInPlay(first.page, 1);

    const second = await OpenTab(profile);
    const waiting = await WaitForScreen(second.page, 'waiting');
    assert.deepEqual(waiting, {
        state: 'waiting',
        title: 'Pixel Cloud',
        message: 'The game is open in another tab. One tab plays at a time, so that no progress is lost.',
        button: 'Play here',
    });
    assert.equal(await second.page.evaluate(() => typeof Module !== 'undefined' && Module.calledRun === true), false, 'the waiting tab runs the game');
    await ScreenshotOfPage(second.page, 'tabs-01-waiting');
    await second.page.click('#tab-play');
    await WaitForScreen(first.page, 'handed');
    await ScreenshotOfPage(first.page, 'tabs-02-handed-over');
    await WaitForGame(second.page);
    assert.equal(await StoredInt(second.page, `${prefix}LevelCompleted`), 1);
    const box = await CanvasBox(second.page);
    await Tap(second.page, box, (await ScrollToOpenCell(second.page, box)).openCell);
    await SolveThePictureInPlay(second.page, 2);

    await first.page.click('#tab-play');
    await WaitForGame(first.page);
    await WaitForScreen(second.page, 'handed');
    assert.equal(await StoredInt(first.page, `${prefix}LevelCompleted`), 2);
    assert.equal(await StoredInt(first.page, 'isPolicyAgree'), 1);
    const frame = (await GameState(first.page)).frame;
    await WaitForState(first.page, 'the game to go on', (state) => state.frame > frame + 10);
    assert.deepEqual([...first.errors, ...second.errors], []);
    await profile.close();
});

test('when the playing tab closes, a waiting tab offers to play here and plays with all the progress, in Russian', async () => {
    const profile = await NewProfile('ru-RU');
    const first = await OpenTab(profile);
    await PassTheFirstStart(first.page, await CanvasBox(first.page), 'close-first');
    await WaitForState(first.page, 'the first picture', (state) => state.rotationEnabled);
    await WaitForSaves(first.page);

    const second = await OpenTab(profile);
    const waiting = await WaitForScreen(second.page, 'waiting');
    assert.equal(waiting.title, 'Пиксельное облако');
    assert.equal(waiting.button, 'Играть здесь');
    await first.page.close();
    const free = await WaitForScreen(second.page, 'free');
    assert.equal(free.message, 'Вкладка с игрой закрыта. Ваш прогресс сохранён.');
    assert.equal(free.button, 'Играть здесь');
    await ScreenshotOfPage(second.page, 'tabs-03-free-ru');
    assert.equal(await second.page.evaluate(() => Module.calledRun === true), false, 'the game starts before Play here');
    await second.page.click('#tab-play');
    const { splash } = await WaitForState(second.page, 'the splash', (state) => state.splash);
    assert.equal(splash.consentShown, false, "the splash's consent is asked for again");
    assert.equal(await StoredInt(second.page, 'isPolicyAgree'), 1);
    assert.deepEqual([...first.errors, ...second.errors], []);
    await profile.close();
});
