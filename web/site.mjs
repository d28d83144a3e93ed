// Finishes the site once the program is built into it: the page's own files, the icons, the
// service worker with the version of this build, and a gzip and a Brotli copy of every file
// for servers that send them compressed.
// Usage: node site.mjs SOURCE_DIR SITE_DIR
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, deflateSync, gzipSync} from 'node:zlib';

const [source, site] = process.argv.slice(2);
const COMPRESSED = ['.gz', '.br'];

// The icon, a prompt and a cursor, one character a pixel: # is ink, anything else ground.
const ICON = [
    '................',
    '................',
    '................',
    '................',
    '...##...........',
    '....##..........',
    '.....##.........',
    '......##........',
    '.....##.........',
    '....##..........',
    '...##...######..',
    '........######..',
    '................',
    '................',
    '................',
    '................',
];
const GROUND = [0x1d, 0x4f, 0x91];
const INK = [0xf7, 0xf5, 0xef];
const hex = (colour) => '#' + colour.map((part) => part.toString(16).padStart(2, '0')).join('');

function iconSvg() {
    const runs = [];
    ICON.forEach((row, y) => {
        for (const run of row.matchAll(/#+/g)) {
            runs.push(`M${run.index} ${y}h${run[0].length}v1h-${run[0].length}z`);
        }
    });
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" ` +
           `shape-rendering="crispEdges"><rect width="16" height="16" fill="${hex(GROUND)}"/>` +
           `<path fill="${hex(INK)}" d="${runs.join('')}"/></svg>\n`;
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) {
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) {
        c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

// The icon as a PNG of `size` pixels square, in 8-bit RGB.
function iconPng(size) {
    const scale = size / ICON.length;
    const rows = [];
    for (let y = 0; y < size; ++y) {
        const row = Buffer.alloc(1 + 3 * size);  // filter type 0, then the pixels
        for (let x = 0; x < size; ++x) {
            const colour = ICON[Math.floor(y / scale)][Math.floor(x / scale)] === '#' ? INK
                                                                                      : GROUND;
            row.set(colour, 1 + 3 * x);
        }
        rows.push(row);
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 2, 0, 0, 0], 8);
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', deflateSync(Buffer.concat(rows), {level: 9})),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

const read = (name) => readFileSync(join(source, name), 'utf8');

for (const name of readdirSync(site)) {
    if (COMPRESSED.some((ending) => name.endsWith(ending))) {
        rmSync(join(site, name));
    }
}
const wasmBytes = readFileSync(join(site, 'bitmancer.wasm')).length;
writeFileSync(join(site, 'index.html'), read('index.html').replace('@WASM_BYTES@', wasmBytes));
writeFileSync(join(site, 'style.css'), read('style.css'));
writeFileSync(join(site, 'manifest.webmanifest'), read('manifest.webmanifest'));
writeFileSync(join(site, 'icon.svg'), iconSvg());
writeFileSync(join(site, 'icon-192.png'), iconPng(192));
writeFileSync(join(site, 'icon-512.png'), iconPng(512));

// Everything the page loads but the page itself, which the worker keeps as the site's root.
const kept = readdirSync(site).filter((name) => name !== 'index.html' && name !== 'sw.js').sort();
const hash = createHash('sha256');
for (const name of ['index.html', ...kept]) {
    hash.update(name + '\0').update(readFileSync(join(site, name)));
}
writeFileSync(join(site, 'sw.js'), read('sw.js')
    .replace('@VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@FILES@', kept.map((name) => `'${name}'`).join(', ')));

for (const name of readdirSync(site)) {
    const contents = readFileSync(join(site, name));
    writeFileSync(join(site, name + '.gz'), gzipSync(contents, {level: 9}));
    writeFileSync(join(site, name + '.br'), brotliCompressSync(contents, {
        params: {
            [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
            [constants.BROTLI_PARAM_SIZE_HINT]: contents.length,
        },
    }));
}
