// The game's frame in headless Chromium: node web/bench/frame-time.mjs [FRAMES]. It opens the built page
// (build/web/game/page) on a fresh profile, agrees on the splash's consent card, accepts the privacy panel,
// and while the tutorial's first picture waits scattered for the player it times every browser frame the
// game takes: the game's own work in its frame callback (an engine step and the drawing it submits) and the
// interval between frames.
import { LaunchChromium } from '../chromium.mjs';
import { PageFolder, WaitForState, WaitLimitMs } from '../game-page.mjs';
import { ServePage } from '../serve.mjs';

const Frames = Number(process.argv[2] || 600);

// Every animation-frame callback timed, before the page's own scripts run.
function TimeFrameCallbacks() {
    window.pixelCloudFrames = { work: [], starts: [] };
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
        request((time) => {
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
    return `median ${Percentile(sorted, 0.5).toFixed(2)} ms, 95th percentile ${Percentile(sorted, 0.95).toFixed(2)} ms`;
}

const served = await ServePage(PageFolder);
const browser = await LaunchChromium();
try {
    const context = await browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    await page.addInitScript(TimeFrameCallbacks);
    await page.goto(served.address);
    const splash = await WaitForState(page, "the splash's consent", (state) => state.splash?.consentShown);
    const box = await page.locator('#canvas').boundingBox();
    await page.mouse.click(box.x + splash.splash.agreeButton[0], box.y + splash.splash.agreeButton[1]);
    const consent = await WaitForState(page, 'the privacy panel', (state) => state.privacyShown);
    await page.mouse.click(box.x + consent.acceptButton[0], box.y + consent.acceptButton[1]);
    await WaitForState(page, 'the first picture to take drags', (state) => state.rotationEnabled);
    const first = await page.evaluate(() => window.pixelCloudFrames.work.length);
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
    console.log(`${Frames} frames of the scattered first picture, canvas ${canvas[0]} x ${canvas[1]}`);
    console.log(`  the game's work per frame: ${Summary(frames.work)}`);
    console.log(`  between frames:            ${Summary(intervals)}`);
} finally {
    await browser.close();
    served.server.close();
}
