// Completes the built page for installing and for offline play: node web/package-page.mjs PAGE_FOLDER. It
// copies the web app manifest and the icons (web/icons, made by scripts/web/make-icons.mjs) beside the
// linked index.html, .js, .wasm and .data, writes service-worker.js naming the build (a hash of every file
// it keeps) and those files, and writes a gzip and a brotli copy of each file that compresses, which
// serve.mjs sends to a browser that takes them. CMake runs it after each link; the browser test runs it on a
// copy of the page to make a new build.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const Web = dirname(fileURLToPath(import.meta.url));
const Worker = 'service-worker.js';
// PNGs are compressed already.
const Compressed = /\.(html|js|wasm|data|webmanifest)$/;

function FilesUnder(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = join(folder, entry.name);
        return entry.isDirectory() ? FilesUnder(path) : [path];
    });
}

function Compress(file) {
    const bytes = readFileSync(file);
    writeFileSync(`${file}.gz`, gzipSync(bytes, { level: 9 }));
    writeFileSync(
        `${file}.br`,
        brotliCompressSync(bytes, {
            params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
        }),
    );
}

export function PackagePage(folder) {
    const page = resolve(folder);
    copyFileSync(join(Web, 'manifest.webmanifest'), join(page, 'manifest.webmanifest'));
    mkdirSync(join(page, 'icons'), { recursive: true });
    for (const icon of readdirSync(join(Web, 'icons'))) {
        copyFileSync(join(Web, 'icons', icon), join(page, 'icons', icon));
    }
    for (const old of FilesUnder(page).filter((file) => /\.(gz|br)$/.test(file))) {
        rmSync(old);
    }
    const kept = FilesUnder(page)
        .map((file) => relative(page, file).split('\\').join('/'))
        .filter((file) => file !== Worker)
        .sort();
    const hash = createHash('sha256');
    for (const file of kept) {
        hash.update(file).update('\0').update(readFileSync(join(page, file)));
    }
    const build = hash.digest('hex').slice(0, 16);
    const worker = readFileSync(join(Web, Worker), 'utf8')
        .replace("'@BUILD@'", JSON.stringify(build))
        .replace('@FILES@', JSON.stringify(kept));
    writeFileSync(join(page, Worker), worker);
    for (const file of [...kept, Worker].filter((name) => Compressed.test(name))) {
        Compress(join(page, file));
    }
    return build;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    if (!process.argv[2]) {
        console.error('usage: node web/package-page.mjs PAGE_FOLDER');
        process.exit(2);
    }
    console.log(`the page's build ${PackagePage(process.argv[2])}`);
}
