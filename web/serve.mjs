// A small static server for the site, for playing and testing on this machine: it sends the
// Brotli or gzip copy the build wrote beside a file to a browser that takes it, and never a
// file outside the site. The browser tests drive it through the handles of `serve`: delays
// for some files, files gone missing, or no network at all.
// Usage: node web/serve.mjs [SITE_DIR [PORT]]   (default: build-web/site on port 8000)
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

// Each encoding a browser may take, with the ending of the copy that holds it, best first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

async function readBest(file, accepted) {
    for (const [encoding, ending] of ENCODINGS) {
        if (accepted.includes(encoding)) {
            try {
                return {body: await readFile(file + ending), encoding};
            } catch {
                // no such copy: try the next
            }
        }
    }
    return {body: await readFile(file), encoding: null};
}

// Serves `site` on `port` (0 for any free one) of 127.0.0.1; resolves to the server, with
// `url` its address, `delays` the milliseconds to wait before sending a path, `missing` the
// paths to answer with 404, and `offline` to drop every connection.
export function serve(site, port = 0) {
    const root = resolve(site);
    const server = createServer(async (request, response) => {
        if (server.offline) {
            request.socket.destroy();
            return;
        }
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        try {
            if (!file.startsWith(root + sep) || server.missing.has(path)) {
                throw new Error('not in the site');
            }
            const {body, encoding} = await readBest(file, request.headers['accept-encoding'] ?? '');
            await new Promise((done) => setTimeout(done, server.delays.get(path) ?? 0));
            response.writeHead(200, {
                'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-cache',
                'Vary': 'Accept-Encoding',
                ...(encoding ? {'Content-Encoding': encoding} : {}),
            });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    server.delays = new Map();
    server.missing = new Set();
    server.offline = false;
    return new Promise((started) => {
        server.listen(port, '127.0.0.1', () => {
            server.url = `http://127.0.0.1:${server.address().port}/`;
            started(server);
        });
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const here = fileURLToPath(new URL('.', import.meta.url));
    const site = process.argv[2] ?? join(here, '..', 'build-web', 'site');
    const server = await serve(site, Number(process.argv[3] ?? 8000));
    console.log(`Serving ${resolve(site)} at ${server.url}`);
}
