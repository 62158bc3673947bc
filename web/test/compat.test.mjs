// The web build's stand-ins for the floating-point std::to_chars and std::from_chars (web/compat/charconv)
// read and write numbers as the desktop's standard library does: CharconvCheck, built with the page, reads
// each text as a double and as a float and writes both back. The expected texts are the desktop's.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const Root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const Check = join(Root, 'build/web/game/checks/charconv-check.js');

// [text, as a double, as a float]
const Cases = [
    ['0.1', '0.1', '0.1'],
    ['100', '100', '100'],
    ['1e20', '1e+20', '1e+20'],
    ['123456789012345683968', '123456789012345683968', '1.2345679e+20'],
    ['-0', '-0', '-0'],
    ['5e-324', '5e-324', 'refused'],
    ['1.7976931348623157e308', '1.7976931348623157e+308', 'refused'],
    ['0.000123', '0.000123', '0.000123'],
    ['1e-5', '1e-05', '1e-05'],
    ['3e7', '3e+07', '3e+07'],
    ['16777216', '16777216', '16777216'],
    ['3.4028235e38', '3.4028235e+38', '3.4028235e+38'],
    ['1e10', '1e+10', '1e+10'],
    ['-inf', '-inf', '-inf'],
    ['+1', 'refused', 'refused'],
    [' 1', 'refused', 'refused'],
    ['0x10', 'refused', 'refused'],
    ['1e400', 'refused', 'refused'],
    ['2.5e-3x', 'refused', 'refused'],
];

test('numbers read and write as the desktop standard library has them', () => {
    const output = execFileSync(process.execPath, [Check, ...Cases.map(([text]) => text)], { encoding: 'utf8' });
    const lines = output.trimEnd().split('\n');
    assert.deepEqual(
        lines.map((line, index) => [Cases[index][0], ...line.split('\t')]),
        Cases,
    );
});
