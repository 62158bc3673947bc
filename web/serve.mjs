// Serves the built page on 127.0.0.1 only: node web/serve.mjs FOLDER [PORT]. Without a port it takes 8080, or a
// free one when 8080 is in use; 0 picks a free one. The browser test starts it in-process with ServePage. A
// file goes out brotli- or gzip-compressed where the build wrote such a copy and the browser takes it.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    // Served as WebAssembly, the browser compiles the module while it downloads.
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
};

// The compressed copies that web/package-page.mjs writes beside a file, best first.
const Encodings = [
    { name: 'br', suffix: '.br' },
    { name: 'gzip', suffix: '.gz' },
];

// The file under folder that the request's path names, or null for a path that leaves the folder.
function FileFor(folder, url) {
    const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    return file === folder || file.startsWith(folder + sep) ? file : null;
}

async function FileStat(file) {
    const found = await stat(file).catch(() => null);
    return found && found.isFile() ? found : null;
}

// The copy of the file to send: a compressed one that the browser accepts, else the file itself.
async function Variant(file, accepted) {
    const takes = new Set((accepted || '').split(',').map((part) => part.split(';')[0].trim()));
    for (const encoding of Encodings) {
        const found = takes.has(encoding.name) && (await FileStat(file + encoding.suffix));
        if (found) {
            return { path: file + encoding.suffix, found, encoding: encoding.name };
        }
    }
    const found = await FileStat(file);
    return found && { path: file, found, encoding: null };
}

// Every file is revalidated on each use (no-cache, with an ETag), since a build keeps its files' names: the
// browser then never mixes two builds, and an unchanged file costs a 304. The service worker keeps them for
// offline play (service-worker.js).
function Headers(file, variant) {
    const headers = {
        'Content-Type': Types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: `"${variant.found.size.toString(36)}-${Math.floor(variant.found.mtimeMs).toString(36)}-${variant.encoding || 'identity'}"`,
        Vary: 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
    };
    if (variant.encoding) {
        headers['Content-Encoding'] = variant.encoding;
    }
    return headers;
}

// Resolves to the listening server and its address once it accepts connections.
export function ServePage(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const file = FileFor(root, request.url);
        const variant = file && !/\.(gz|br)$/.test(file) && (await Variant(file, request.headers['accept-encoding']));
        if (!variant) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        const headers = Headers(file, variant);
        if (request.headers['if-none-match'] === headers.ETag) {
            response.writeHead(304, headers).end();
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Length': variant.found.size });
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        createReadStream(variant.path).pipe(response);
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => {
            done({ server, address: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

const DefaultPort = 8080;

async function Main([folder, port]) {
    if (!folder) {
        console.error('usage: node web/serve.mjs FOLDER [PORT]');
        return 2;
    }
    try {
        const served = await ServePage(folder, port === undefined ? DefaultPort : Number(port)).catch((error) => {
            if (port !== undefined || error.code !== 'EADDRINUSE') {
                throw error;
            }
            console.log(`Port ${DefaultPort} is in use; taking a free one.`);
            return ServePage(folder, 0);
        });
        console.log(`Pixel Cloud is served at ${served.address} (Ctrl-C stops it)`);
        return null;
    } catch (error) {
        console.error(`serve.mjs: cannot serve ${folder} on 127.0.0.1: ${error.message}`);
        return 1;
    }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    Main(process.argv.slice(2)).then((status) => {
        if (status !== null) {
            process.exit(status);
        }
    });
}
