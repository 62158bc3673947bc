// The page as a phone shows it: a 390 x 844 viewport at a device pixel ratio of 3 with touch. The canvas fills
// the screen at the device's pixels, the page neither scrolls nor zooms nor selects under a finger, finger
// taps press the buttons and a finger's drags turn the cloud into place; turned to landscape, the canvas
// follows the new size and the game runs on and takes taps. Screenshots of both orientations are written to
// ScreenshotFolder (build/web/screenshots).
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { GameState, ScreenshotFolder, WaitForState } from '../game-page.mjs';
import { CanvasBox, CellsShowingThePicture, PassTheFirstStart, SolveByDragging, Tap, UseFinger } from '../player.mjs';
import { PageSession } from '../test-session.mjs';

const Portrait = { width: 390, height: 844 };
const Landscape = { width: 844, height: 390 };
const PixelRatio = 3;

const session = PageSession();

// What the page shows of itself: the canvas's box and drawable size, the scroll and the zoom.
async function PageLayout(page) {
    return page.evaluate(() => {
        const box = Module.canvas.getBoundingClientRect();
        return {
            box: [box.left, box.top, box.width, box.height],
            drawable: [Module.canvas.width, Module.canvas.height],
            scroll: [window.scrollX, window.scrollY, document.scrollingElement.scrollHeight - window.innerHeight],
            zoom: window.visualViewport.scale,
            selected: String(window.getSelection()),
        };
    });
}

function ExpectFullScreen(layout, { width, height }) {
    assert.deepEqual(layout.box, [0, 0, width, height], 'the canvas does not fill the screen');
    assert.deepEqual(layout.drawable, [width * PixelRatio, height * PixelRatio], 'the canvas is not at the device pixels');
    assert.deepEqual(layout.scroll, [0, 0, 0], 'the page scrolls');
    assert.equal(layout.zoom, 1, 'the page zooms');
    assert.equal(layout.selected, '', 'the page selected text');
}

// The whole screen as the phone shows it, at its device pixels.
async function PhoneScreenshot(page, name) {
    await writeFile(join(ScreenshotFolder, `${name}.png`), await page.screenshot({ type: 'png' }));
}

test('on a phone the canvas fills the screen at its pixels, fingers play it, and it follows a turn to landscape', async () => {
    const profile = await session.browser.newContext({
        viewport: Portrait,
        deviceScaleFactor: PixelRatio,
        isMobile: true,
        hasTouch: true,
        locale: 'en-US',
    });
    const page = await profile.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await page.goto(session.served.address);
    await UseFinger(page);
    const devTools = await profile.newCDPSession(page);

    const consent = await WaitForState(page, "the splash's consent card", (state) => state.splash?.consentShown);
    await WaitForState(page, 'the card to be drawn', (state) => state.frame > consent.frame + 1);
    await PhoneScreenshot(page, 'phone-01-portrait-consent');
    ExpectFullScreen(await PageLayout(page), Portrait);
    // A pinch and a long press on the consent card, which a page that zooms or selects would answer.
    const [x, y] = consent.splash.agreeButton;
    await devTools.send('Input.synthesizePinchGesture', { x, y: y - 100, scaleFactor: 2, gestureSourceType: 'touch' });
    await devTools.send('Input.synthesizeTapGesture', { x, y: y - 150, duration: 1000, gestureSourceType: 'touch' });
    ExpectFullScreen(await PageLayout(page), Portrait);

    const box = await CanvasBox(page);
    await PassTheFirstStart(page, box, 'phone');
    await WaitForState(page, 'the first picture to take drags', (state) => state.rotationEnabled);
    await SolveByDragging(page, box);
    const win = await WaitForState(page, 'the win screen', (state) => state.winShown);
    const solved = await CellsShowingThePicture(page, box, 'phone-02-portrait-solved');
    assert.ok(solved.matching >= solved.cells * 0.9, `the solved picture does not show: ${JSON.stringify(solved)}`);
    await PhoneScreenshot(page, 'phone-02-portrait-solved-screen');
    ExpectFullScreen(await PageLayout(page), Portrait);

    // Turned to landscape: the canvas takes the new size, the game draws on and a tap goes on past the win.
    await page.setViewportSize(Landscape);
    await page.waitForFunction(([width, height]) => Module.canvas.width === width && Module.canvas.height === height, [
        Landscape.width * PixelRatio,
        Landscape.height * PixelRatio,
    ]);
    const turned = await GameState(page);
    const landed = await WaitForState(page, 'frames after the turn', (state) => state.frame > turned.frame + 10 && state.winShown);
    await PhoneScreenshot(page, 'phone-03-landscape-win');
    ExpectFullScreen(await PageLayout(page), Landscape);
    assert.ok(landed.continueButton, 'the win screen shows no continue button in landscape');
    await Tap(page, await CanvasBox(page), landed.continueButton);
    await WaitForState(page, 'the win screen to go after the tap', (state) => !state.winShown);
    const next = await WaitForState(page, 'the next picture or the gallery', (state) => state.rotationEnabled || state.galleryShown);
    await WaitForState(page, 'the next screen to settle', (state) => state.frame > next.frame + 60);
    await PhoneScreenshot(page, 'phone-04-landscape-next');
    ExpectFullScreen(await PageLayout(page), Landscape);
    assert.deepEqual(errors, []);
    await profile.close();
});
