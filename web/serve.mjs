// Serves the built page on 127.0.0.1 only: node web/serve.mjs FOLDER [PORT] (8080 unless given; 0 picks a
// free port). The browser test starts it in-process with ServePage.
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
};

// The file under folder that the request's path names, or null for a path that leaves the folder.
function FileFor(folder, url) {
    const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    return file === folder || file.startsWith(folder + sep) ? file : null;
}

// Resolves to the listening server and its address once it accepts connections.
export function ServePage(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const file = FileFor(root, request.url);
        const found = file && (await stat(file).catch(() => null));
        if (!found || !found.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        response.writeHead(200, {
            'Content-Type': Types[extname(file)] || 'application/octet-stream',
            'Content-Length': found.size,
            'Cache-Control': 'no-cache',
        });
        createReadStream(file).pipe(response);
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => {
            done({ server, address: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port = '8080'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node web/serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    ServePage(folder, Number(port)).then(
        ({ address }) => console.log(`Pixel Cloud is served at ${address} (Ctrl-C stops it)`),
        (error) => {
            console.error(`serve.mjs: cannot serve on 127.0.0.1:${port}: ${error.message}`);
            process.exit(1);
        },
    );
}
