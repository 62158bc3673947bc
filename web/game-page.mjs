// The built page's game as the browser test and the frame-time measurement read it, through the page's test
// hook (web/TestHook.cpp).
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const Root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const PageFolder = process.env.PIXEL_CLOUD_PAGE || join(Root, 'build/web/game/page');
// Where the browser test writes the screenshots of the screens it passes.
export const ScreenshotFolder = process.env.PIXEL_CLOUD_SCREENSHOTS || join(Root, 'build/web/screenshots');
// Long enough for a slow machine; a broken build fails at the limit instead of hanging.
export const WaitLimitMs = 60000;

// Calls one of the test hook's functions; each answers JSON.
export async function Hook(page, name, ...args) {
    const text = await page.evaluate(
        ({ name, args }) => Module.ccall(name, 'string', args.map(() => 'string'), args),
        { name, args },
    );
    return JSON.parse(text);
}

export async function WaitFor(what, check) {
    const end = Date.now() + WaitLimitMs;
    for (;;) {
        const value = await check();
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            throw new Error(`gave up waiting for ${what}`);
        }
        await new Promise((done) => setTimeout(done, 20));
    }
}

// The test hook's state of the screens, or null until the game runs. It has the splash's state while the
// splash shows, and loaded is true once the main scene has loaded, with its screens' state.
export async function GameState(page) {
    const ready = await page.evaluate(() => typeof Module !== 'undefined' && Module.calledRun === true);
    return ready ? Hook(page, 'pixel_cloud_test_state') : null;
}

export async function WaitForState(page, what, check) {
    return WaitFor(what, async () => {
        const state = await GameState(page);
        return state && check(state) ? state : null;
    });
}
