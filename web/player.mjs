// A player's hands on the built page for the browser tests: taps and drags with the mouse or a finger, the
// screenshots and the colours read off them, the splash's and the privacy panel's first start, a picture
// solved by dragging as game::DragPlanner says (through the page's test hook, web/TestHook.cpp), and the
// store as the game and the browser storage hold it.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { GameState, Hook, ScreenshotFolder, WaitFor, WaitForState } from './game-page.mjs';

const MaxDrags = 3000;

// The pointer starts a new stroke from the middle before it comes this close to the canvas's edge.
const EdgeMargin = 4;

const ColourTolerance = 4;
// Strokes that scroll the gallery to a cell; the longest gallery takes a few.
const MaxScrollStrokes = 20;

// The canvas's top-left corner and size in the page.
export async function CanvasBox(page) {
    return page.locator('#canvas').boundingBox();
}

// The mouse, or on a page given a finger (UseFinger) the touch screen, as the game's pointer.
const fingers = new WeakMap();

function Mouse(page) {
    return {
        down: async (x, y) => {
            await page.mouse.move(x, y);
            await page.mouse.down();
        },
        move: (x, y) => page.mouse.move(x, y),
        up: () => page.mouse.up(),
    };
}

// One finger through DevTools' touch input, which a page with touch emulation takes as a real touch.
export async function UseFinger(page) {
    const devTools = await page.context().newCDPSession(page);
    const touch = (type, points) => devTools.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    fingers.set(page, {
        down: (x, y) => touch('touchStart', [{ x, y, id: 1 }]),
        move: (x, y) => touch('touchMove', [{ x, y, id: 1 }]),
        up: () => touch('touchEnd', []),
    });
}

export function Pointer(page) {
    return fingers.get(page) || Mouse(page);
}

// A press and release in place: a click, or a finger's tap.
export async function Tap(page, box, [x, y]) {
    const pointer = Pointer(page);
    await pointer.down(box.x + x, box.y + y);
    await pointer.up();
}

// The next frame has been stepped, so a drag moved before it has turned the cloud.
export async function NextFrame(page, state) {
    return WaitForState(page, 'the next frame', (now) => now.frame > state.frame);
}

// Drags as DragPlanner says, one move a frame, until the picture is solved and rotation stops.
export async function SolveByDragging(page, box) {
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const device = Pointer(page);
    let pointer = null;
    let state = await GameState(page);
    for (let drag = 0; state.rotationEnabled; ++drag) {
        assert.ok(drag < MaxDrags, `the picture was not solved after ${MaxDrags} drags`);
        const [dx, dy] = state.nextDrag;
        if (dx !== 0 || dy !== 0) {
            const to = pointer && { x: pointer.x + dx, y: pointer.y + dy };
            const inside =
                to &&
                to.x >= box.x + EdgeMargin &&
                to.y >= box.y + EdgeMargin &&
                to.x <= box.x + box.width - EdgeMargin &&
                to.y <= box.y + box.height - EdgeMargin;
            if (pointer && !inside) {
                await device.up();
                pointer = null;
            }
            if (!pointer) {
                pointer = { ...centre };
                await device.down(pointer.x, pointer.y);
            }
            pointer = { x: pointer.x + dx, y: pointer.y + dy };
            await device.move(pointer.x, pointer.y);
        }
        state = await NextFrame(page, state);
    }
    if (pointer) {
        await device.up();
    }
}

// The frame after the one the state was read in has been drawn, so a screenshot shows what the state says.
export async function DrawnFrame(page, state) {
    return WaitForState(page, 'the frame to be drawn', (now) => now.frame > state.frame + 1);
}

// The canvas as shown, written to ScreenshotFolder under the name.
export async function Screenshot(page, box, name) {
    // In CSS pixels, as the test hook's positions are, whatever the device's pixel ratio.
    const shot = await page.screenshot({ clip: box, type: 'png', scale: 'css' });
    await writeFile(join(ScreenshotFolder, `${name}.png`), shot);
    return shot;
}

// The [r, g, b] of the screenshot at each [x, y] of the canvas.
export async function ColoursAt(page, shot, points) {
    return page.evaluate(
        async ({ png, points }) => {
            const image = new Image();
            image.src = `data:image/png;base64,${png}`;
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = image.width;
            canvas.height = image.height;
            const context = canvas.getContext('2d', { willReadFrequently: true });
            context.drawImage(image, 0, 0);
            return points.map(([x, y]) => Array.from(context.getImageData(Math.floor(x), Math.floor(y), 1, 1).data.slice(0, 3)));
        },
        { png: shot.toString('base64'), points },
    );
}

export function SameColour(a, b) {
    return a.every((value, index) => Math.abs(value - b[index]) <= ColourTolerance);
}

// A grid of points over the middle of a box, its outer tenth left out.
export function PointsIn([left, top, width, height]) {
    const points = [];
    for (let i = 1; i < 10; ++i) {
        for (let j = 1; j < 10; ++j) {
            points.push([left + (width * i) / 10, top + (height * j) / 10]);
        }
    }
    return points;
}

// The share of the points whose colour in the screenshot passes the test.
export async function ShareOfPoints(page, shot, points, test) {
    const colours = await ColoursAt(page, shot, points);
    return colours.filter(test).length / points.length;
}

// How many cells of the tutorial's first picture the canvas shows in their solved place and colour.
export async function CellsShowingThePicture(page, box, name) {
    const cells = await Hook(page, 'pixel_cloud_test_first_picture');
    const shot = await Screenshot(page, box, name);
    const shown = await ColoursAt(page, shot, cells.map(([x, y]) => [x, y]));
    const matching = cells.filter(([, , r, g, b], index) => SameColour(shown[index], [r, g, b])).length;
    return { matching, cells: cells.length };
}

// A first start's splash: its consent card shows (most of the card in the card's colour on the splash's
// background), its Agree button leads to the logo, and the logo lands (a good part of its box drawn over the
// background where the card was).
export async function AgreeOnTheSplash(page, box, shots) {
    const shown = await WaitForState(page, "the splash's consent card", (state) => state.splash?.consentShown);
    const consent = shown.splash;
    await DrawnFrame(page, shown);
    const consentShot = await Screenshot(page, box, `${shots}-00-splash-consent`);
    const onCard = await ShareOfPoints(page, consentShot, PointsIn(consent.consentCard), (colour) => SameColour(colour, consent.cardColour));
    assert.ok(onCard > 0.5, `the consent card does not show: ${onCard} of its points in its colour`);
    await Tap(page, box, consent.agreeButton);
    const landed = await WaitForState(page, "the splash's logo", (state) => state.splash?.logoLanded);
    const logo = landed.splash;
    assert.equal(logo.consentShown, false);
    await DrawnFrame(page, landed);
    const logoShot = await Screenshot(page, box, `${shots}-00-splash-logo`);
    const drawn = await ShareOfPoints(page, logoShot, PointsIn(logo.logoBox), (colour) => !SameColour(colour, logo.background));
    assert.ok(drawn > 0.2, `the logo does not show: ${drawn} of its points drawn`);
    const cardGone = await ShareOfPoints(page, logoShot, PointsIn(consent.consentCard), (colour) => SameColour(colour, consent.cardColour));
    assert.ok(cardGone < 0.2, `the consent card still shows: ${cardGone} of its points in its colour`);
}

// The splash's consent and the privacy panel of a first start, answered as a player answers them; the
// screenshots' names begin with shots.
export async function PassTheFirstStart(page, box, shots) {
    await AgreeOnTheSplash(page, box, shots);
    const privacy = await WaitForState(page, 'the privacy panel', (state) => state.privacyShown);
    await DrawnFrame(page, privacy);
    await Screenshot(page, box, `${shots}-00-privacy`);
    await Tap(page, box, privacy.acceptButton);
}

export async function StoredInt(page, key) {
    return Hook(page, 'pixel_cloud_test_store_int', key);
}

// Every save the game asked for is in the browser's storage.
export async function WaitForSaves(page) {
    await WaitFor('the saves to reach the browser storage', () =>
        page.evaluate(() => Module.pixelCloudStorage.asked > 0 && Module.pixelCloudStorage.done === Module.pixelCloudStorage.asked),
    );
}

// Slow strokes bring what pointOf finds in the state (a point, or nothing while it is not there) to the
// middle third of the canvas, or as near as the end of the gallery lets it come on the canvas, each
// resting before it lifts so that the gallery does not glide on; returns the state with it there.
export async function ScrollToTheMiddle(page, box, what, pointOf, maxStrokes = MaxScrollStrokes) {
    let before = null;
    for (let stroke = 0; ; ++stroke) {
        const state = await WaitForState(page, what, (now) => pointOf(now));
        const distance = box.height / 2 - pointOf(state)[1];
        const stopped = before !== null && Math.abs(distance - before) < 1 && Math.abs(distance) < box.height / 2;
        if (Math.abs(distance) < box.height / 6 || stopped) {
            return state;
        }
        before = distance;
        assert.ok(stroke < maxStrokes, `${what} is still ${distance} pixels from the middle`);
        const length = Math.max(-box.height * 0.4, Math.min(box.height * 0.4, distance));
        const start = { x: box.x + box.width / 2, y: box.y + box.height * (distance > 0 ? 0.3 : 0.7) };
        const device = Pointer(page);
        await device.down(start.x, start.y);
        let frame = await GameState(page);
        for (let step = 1; step <= 10; ++step) {
            await device.move(start.x, start.y + (length * step) / 10);
            frame = await NextFrame(page, frame);
        }
        await new Promise((done) => setTimeout(done, 200));
        await device.up();
        await new Promise((done) => setTimeout(done, 300));
    }
}

// The gallery's first open cell in the middle of the canvas.
export async function ScrollToOpenCell(page, box) {
    return ScrollToTheMiddle(page, box, 'an open gallery cell', (state) => state.openCell);
}
