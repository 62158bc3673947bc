// What the browser tests of one file share: the built page served on a free port and a headless Chromium,
// both made before the file's tests and put away after them, and the screenshots' folder made.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { LaunchChromium } from './chromium.mjs';
import { PageFolder, ScreenshotFolder } from './game-page.mjs';
import { ServePage } from './serve.mjs';

// The session's served (its address and server) and browser, set once the file's tests begin.
export function PageSession() {
    const session = { served: null, browser: null };
    before(async () => {
        assert.ok(existsSync(join(PageFolder, 'index.html')), `no page in ${PageFolder}: run scripts/web/build.sh`);
        session.served = await ServePage(PageFolder);
        session.browser = await LaunchChromium();
        await mkdir(ScreenshotFolder, { recursive: true });
    });
    after(async () => {
        await session.browser?.close();
        session.served?.server.close();
    });
    return session;
}
