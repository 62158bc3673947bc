// The page draws only what changes: a still screen (the splash's consent card) makes no WebGL draw call
// while the game's frames go on, the logo that follows draws, and on the first tutorial picture held
// arrow keys turn the cloud as a drag does. The draw calls are counted by wrapping WebGL's two draw
// functions before the page loads. Build the page first (scripts/web/build.sh).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { GameState, WaitForState } from '../game-page.mjs';
import { CanvasBox, PassTheFirstStart } from '../player.mjs';
import { PageSession } from '../test-session.mjs';

const session = PageSession();

function CountDraws() {
    window.pixelCloudDraws = 0;
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
        for (const name of ['drawArrays', 'drawElements']) {
            const draw = context.prototype[name];
            context.prototype[name] = function (...args) {
                window.pixelCloudDraws += 1;
                return draw.apply(this, args);
            };
        }
    }
}

const Pause = (ms) => new Promise((done) => setTimeout(done, ms));

// The draw calls and the game's frames over the given time.
async function DrawsAndFramesOver(page, ms) {
    const before = await GameState(page);
    const drawsBefore = await page.evaluate(() => window.pixelCloudDraws);
    await Pause(ms);
    const afterwards = await GameState(page);
    const draws = (await page.evaluate(() => window.pixelCloudDraws)) - drawsBefore;
    return { draws, frames: afterwards.frame - before.frame };
}

test('a still screen makes no draw call, a moving one does, and held arrow keys turn the cloud', async () => {
    const context = await session.browser.newContext({ viewport: { width: 600, height: 1000 }, locale: 'en-US' });
    const page = await context.newPage();
    await page.addInitScript(CountDraws);
    await page.goto(session.served.address);
    await WaitForState(page, "the splash's consent card", (state) => state.splash?.consentShown);
    await Pause(500);
    const still = await DrawsAndFramesOver(page, 1000);
    assert.ok(still.frames > 20, `the game stepped ${still.frames} frames in a second`);
    assert.equal(still.draws, 0, `the still consent card made ${still.draws} draw calls`);

    const box = await CanvasBox(page);
    await PassTheFirstStart(page, box, 'still');
    const playing = await WaitForState(page, 'the first tutorial picture', (state) => state.rotationEnabled);
    const moving = await DrawsAndFramesOver(page, 500);
    assert.ok(moving.draws > 0, 'the first picture, with its drag hint moving, made no draw call');

    await page.keyboard.down('ArrowLeft');
    await page.keyboard.down('ArrowUp');
    await Pause(1000);
    await page.keyboard.up('ArrowUp');
    await page.keyboard.up('ArrowLeft');
    const turned = await GameState(page);
    const turn = Math.abs(turned.angleToSolution - playing.angleToSolution);
    assert.ok(turn > 1, `the arrow keys turned the cloud by ${turn} degrees towards or away from its solution`);
    await context.close();
});
