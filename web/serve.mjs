// Serves the built page on 127.0.0.1 only: node web/serve.mjs FOLDER [PORT]. Without a port it takes 8080, or a
// free one when 8080 is in use; 0 picks a free one. The browser test starts it in-process with ServePage.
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
