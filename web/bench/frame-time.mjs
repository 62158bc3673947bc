// The game's frame in headless Chromium: node web/bench/frame-time.mjs [FRAMES]. It opens the built page
// (build/web/game/page) in a 540 x 960 window at a pixel ratio of 1 on a fresh profile, agrees on the
// splash's consent card, accepts the privacy panel, and then plays the desktop's loop benchmark
// (bench/loop/LoopDriver.cpp, `loop_benchmark 540x960`): the tutorial's first picture dragged round a
// circle of a quarter of the window's shorter side, one mouse move a frame and one turn in 120 frames. After
// 60 frames of warm-up it times FRAMES (600) browser frames: the game's own work in its frame callback (an
// engine step and the drawing it submits, which the GPU process then draws) and the interval between
// frames. The browser's clock is coarsened to 0.1 ms or so, which the mean over the frames smooths out.
import { LaunchChromium } from '../chromium.mjs';
import { GameState, PageFolder, WaitForState, WaitLimitMs } from '../game-page.mjs';
import { ServePage } from '../serve.mjs';

const Frames = Number(process.argv[2] || 600);

// Every animation-frame callback timed, before the page's own scripts run. Once pixelCloudDrag is set, each
// frame first moves the pressed mouse to the next point of the circle, as the desktop's driver does.
function TimeFrameCallbacks() {
    window.pixelCloudFrames = { work: [], starts: [] };
    const FramesPerTurn = 120;
    let frame = 0;
    const pointAt = (drag, index) => {
        const angle = (2 * Math.PI * index) / FramesPerTurn;
        return { clientX: drag.x + drag.radius * Math.cos(angle), clientY: drag.y + drag.radius * Math.sin(angle), bubbles: true };
    };
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const drag = window.pixelCloudDrag;
            if (drag) {
                if (frame === 0) {
                    Module.canvas.dispatchEvent(new MouseEvent('mousedown', { ...pointAt(drag, 0), button: 0, buttons: 1 }));
                }
                Module.canvas.dispatchEvent(new MouseEvent('mousemove', { ...pointAt(drag, ++frame), button: 0, buttons: 1 }));
            }
            const start = performance.now();
            callback(time);
            window.pixelCloudFrames.work.push(performance.now() - start);
            window.pixelCloudFrames.starts.push(start);
        });
}

function Percentile(sorted, fraction) {
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
}

function Summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
    return `mean ${mean.toFixed(3)} ms, median ${Percentile(sorted, 0.5).toFixed(2)} ms, 95th percentile ${Percentile(sorted, 0.95).toFixed(2)} ms`;
}

const WarmUpFrames = 60;

const served = await ServePage(PageFolder);
const browser = await LaunchChromium();
try {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, locale: 'en-US' });
    const page = await context.newPage();
    await page.addInitScript(TimeFrameCallbacks);
    await page.goto(served.address);
    const splash = await WaitForState(page, "the splash's consent", (state) => state.splash?.consentShown);
    const box = await page.locator('#canvas').boundingBox();
    await page.mouse.click(box.x + splash.splash.agreeButton[0], box.y + splash.splash.agreeButton[1]);
    const consent = await WaitForState(page, 'the privacy panel', (state) => state.privacyShown);
    await page.mouse.click(box.x + consent.acceptButton[0], box.y + consent.acceptButton[1]);
    await WaitForState(page, 'the first picture to take drags', (state) => state.rotationEnabled);
    await page.evaluate(() => {
        const box = Module.canvas.getBoundingClientRect();
        window.pixelCloudDrag = { x: box.left + box.width / 2, y: box.top + box.height / 2, radius: Math.min(box.width, box.height) / 4 };
    });
    const first = (await page.evaluate(() => window.pixelCloudFrames.work.length)) + WarmUpFrames;
    await page.waitForFunction((count) => window.pixelCloudFrames.work.length >= count, first + Frames, {
        timeout: WaitLimitMs,
    });
    const frames = await page.evaluate(
        ({ first, count }) => ({
            work: window.pixelCloudFrames.work.slice(first, first + count),
            starts: window.pixelCloudFrames.starts.slice(first, first + count),
        }),
        { first, count: Frames },
    );
    const intervals = frames.starts.slice(1).map((start, index) => start - frames.starts[index]);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const state = await GameState(page);
    if (!state.rotationEnabled) {
        throw new Error('the cloud stopped turning during the drag');
    }
    console.log(`${Frames} frames of the first picture dragged round a circle, canvas ${canvas[0]} x ${canvas[1]}`);
    console.log(`  the game's work per frame: ${Summary(frames.work)}`);
    console.log(`  between frames:            ${Summary(intervals)}`);
} finally {
    await browser.close();
    served.server.close();
}
