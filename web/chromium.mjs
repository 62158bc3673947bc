// Headless Chromium from Debian as the browser test and the frame-time measurement drive it: GLES2 through
// SwiftShader, audio that plays without a gesture, and nothing that waits on a network.
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';

import { chromium } from 'playwright-core';

function FindChromium() {
    for (const folder of (process.env.PATH || '').split(delimiter)) {
        const candidate = join(folder, 'chromium');
        if (existsSync(candidate)) {
            return candidate;
        }
    }
    throw new Error('chromium is not on PATH (scripts/web/build.sh installs it)');
}

export function LaunchChromium() {
    const asRoot = process.getuid && process.getuid() === 0;
    return chromium.launch({
        executablePath: FindChromium(),
        headless: true,
        // Chromium's sandbox cannot start as root.
        chromiumSandbox: !asRoot,
        args: [
            '--use-angle=swiftshader',
            '--enable-unsafe-swiftshader',
            '--autoplay-policy=no-user-gesture-required',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            // With no network these make Chromium hang.
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
        ],
    });
}
