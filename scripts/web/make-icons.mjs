// The page's icons from the game's own art: node scripts/web/make-icons.mjs. The splash's logo
// (content/splash/logo.png, a 24 x 24 sprite) is drawn in whole texels, as the game draws its pixel art, on
// the game's sky colour over the whole square, at the sizes a web app manifest and a phone's home screen
// ask for, into web/icons/. The logo fills three quarters of the square, inside the safe circle of an
// icon that a launcher masks to its own shape, so one picture serves both purposes. Only 8-bit RGBA PNGs
// without interlacing are read, which is what ./author draw writes.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync, inflateSync } from 'node:zlib';

const Root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const Logo = join(Root, 'content/splash/logo.png');
const Folder = join(Root, 'web/icons');
// game/scenes/InterfaceKit.h's Theme::Sky.
const Sky = [0xbd, 0xe3, 0xfa, 0xff];
const Sizes = [180, 192, 512];
const LogoShare = 0.75;
const Signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function Paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const toLeft = Math.abs(estimate - left);
    const toUp = Math.abs(estimate - up);
    const toUpLeft = Math.abs(estimate - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

// { width, height, pixels } with four bytes a pixel, or an error naming the file.
function ReadPng(file) {
    const bytes = readFileSync(file);
    if (!bytes.subarray(0, 8).equals(Signature)) {
        throw new Error(`${file} is not a PNG`);
    }
    let header = null;
    const data = [];
    for (let at = 8; at < bytes.length; ) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    if (!header || header.depth !== 8 || header.colour !== 6 || header.interlace !== 0) {
        throw new Error(`${file} is not an 8-bit RGBA PNG without interlacing`);
    }
    const { width, height } = header;
    const rows = inflateSync(Buffer.concat(data));
    const stride = width * 4;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = rows[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const raw = rows[y * (stride + 1) + 1 + x];
            const left = x >= 4 ? pixels[y * stride + x - 4] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const upLeft = x >= 4 && y > 0 ? pixels[(y - 1) * stride + x - 4] : 0;
            const predicted = [0, left, up, (left + up) >> 1, Paeth(left, up, upLeft)][filter];
            if (predicted === undefined) {
                throw new Error(`${file}: row ${y} has an unknown filter ${filter}`);
            }
            pixels[y * stride + x] = (raw + predicted) & 0xff;
        }
    }
    return { width, height, pixels };
}

const CrcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) {
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
});

function Crc(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) {
        c = CrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function Chunk(type, body) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(Crc(typed));
    return Buffer.concat([length, typed, crc]);
}

function PngBytes({ width, height, pixels }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const rows = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y) {
        pixels.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
    }
    return Buffer.concat([Signature, Chunk('IHDR', header), Chunk('IDAT', deflateSync(rows, { level: 9 })), Chunk('IEND', Buffer.alloc(0))]);
}

// The logo in whole texels, centred on the sky, blended over it by the sprite's alpha.
function Icon(logo, size) {
    const texel = Math.max(1, Math.floor((size * LogoShare) / Math.max(logo.width, logo.height)));
    const left = Math.floor((size - logo.width * texel) / 2);
    const top = Math.floor((size - logo.height * texel) / 2);
    const pixels = Buffer.alloc(size * size * 4);
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            const lx = Math.floor((x - left) / texel);
            const ly = Math.floor((y - top) / texel);
            const inside = x >= left && y >= top && lx < logo.width && ly < logo.height;
            const at = (ly * logo.width + lx) * 4;
            const alpha = inside ? logo.pixels[at + 3] / 255 : 0;
            for (let channel = 0; channel < 3; ++channel) {
                const over = inside ? logo.pixels[at + channel] : 0;
                pixels[(y * size + x) * 4 + channel] = Math.round(over * alpha + Sky[channel] * (1 - alpha));
            }
            pixels[(y * size + x) * 4 + 3] = 0xff;
        }
    }
    return { width: size, height: size, pixels };
}

const logo = ReadPng(Logo);
for (const size of Sizes) {
    const file = join(Folder, `icon-${size}.png`);
    writeFileSync(file, PngBytes(Icon(logo, size)));
    console.log(`wrote ${file}`);
}
