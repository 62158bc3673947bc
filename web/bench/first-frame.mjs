// The time from a first visit's navigation to the game's first frame in headless Chromium:
// node web/bench/first-frame.mjs [RUNS] [FOLDER]. Each run opens the built page (build/web/game/page, or
// FOLDER) on a fresh profile, so nothing is cached, and reads when the game's first animation-frame callback
// after main (an engine step that draws the splash) ended, in milliseconds after the navigation started. Prints every
// run and their median.
import { LaunchChromium } from '../chromium.mjs';
import { PageFolder, WaitLimitMs } from '../game-page.mjs';
import { ServePage } from '../serve.mjs';

const Runs = Number(process.argv[2] || 5);
const Folder = process.argv[3] || PageFolder;

// The end of the first animation-frame callback once the game's main has run, in the page's clock (0 is the
// navigation's start). The loader asks for frames of its own before that.
function TimeFirstFrame() {
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
        request((time) => {
            const gameRuns = typeof Module !== 'undefined' && Module.calledRun === true;
            callback(time);
            if (gameRuns) {
                window.pixelCloudFirstFrameMs ??= performance.now();
            }
        });
}

const served = await ServePage(Folder);
const browser = await LaunchChromium();
try {
    const times = [];
    for (let run = 0; run < Runs; ++run) {
        const context = await browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
        const page = await context.newPage();
        await page.addInitScript(TimeFirstFrame);
        await page.goto(served.address);
        await page.waitForFunction(() => window.pixelCloudFirstFrameMs !== undefined, null, { timeout: WaitLimitMs });
        times.push(await page.evaluate(() => window.pixelCloudFirstFrameMs));
        await context.close();
    }
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`first frame after navigation, ${Runs} fresh profiles: ${times.map((ms) => ms.toFixed(0)).join(', ')} ms`);
    console.log(`  median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`);
} finally {
    await browser.close();
    served.server.close();
}
