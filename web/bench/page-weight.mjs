// The weight of the page a first visit downloads: node web/bench/page-weight.mjs [FOLDER]. Lists every file of
// the built page (build/web/game/page, or FOLDER) with its size raw and gzipped (level 9), and the totals.
// The precompressed copies that the server sends in place of a file (.gz, .br) are left out: they are the
// same file.
import { readdir, readFile } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { PageFolder } from '../game-page.mjs';

const Folder = process.argv[2] || PageFolder;

async function FilesUnder(folder) {
    const files = [];
    for (const entry of await readdir(folder, { withFileTypes: true })) {
        const path = join(folder, entry.name);
        if (entry.isDirectory()) {
            files.push(...(await FilesUnder(path)));
        } else if (!/\.(gz|br)$/.test(entry.name)) {
            files.push(path);
        }
    }
    return files.sort();
}

function Megabytes(bytes) {
    return `${(bytes / (1024 * 1024)).toFixed(2)} MB`;
}

let raw = 0;
let gzipped = 0;
for (const file of await FilesUnder(Folder)) {
    const bytes = await readFile(file);
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`${relative(Folder, file).padEnd(32)} ${String(bytes.length).padStart(9)} raw ${String(packed).padStart(9)} gzipped`);
}
console.log(`the page: ${Megabytes(raw)} raw, ${Megabytes(gzipped)} gzipped (MB of 1,048,576 bytes)`);
