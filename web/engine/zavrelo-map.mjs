// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-map on the web engine, for Node: the same command line (the summary, --csv FILE|-), the
// same messages and exit statuses (0 done, 1 a failed write, 2 bad usage) and the same bytes as the
// native tool. The options are told apart here, by the native tools' rules; their values are read by
// the engine's own C++ (readMapOptions). The map is computed in one thread; --threads is read and
// checked, and changes nothing.
//   node build/web/zavrelo-map.mjs --preset Crash --x sonda_x=0:1000:201 --y sonda_y=0:800:161 --csv -

import { loadEngine } from './zavrelo-engine.mjs';
import fs from 'node:fs';
import path from 'node:path';

// The tool's name, its scenario and options, as the native tool declares them (facts.mapCommand);
// the help and version flags are every tool's.
let program;
let options;
let textNames;

function declare(form) {
    program = form.program;
    textNames = form.texts;
    options = [{ names: ['h', 'help'] }, { names: ['v', 'version'] },
        { names: [form.preset.name], value: form.preset.valueName, scenario: true },
        ...form.options.map((o) => ({ names: [o.name], value: o.valueName, required: o.required }))];
}

const longName = (option) => option.names[option.names.length - 1];
const optionNamed = (name) => options.find((o) => o.names.includes(name));

function usage() {
    let line = `usage: ${program}`;
    for (const option of options) {
        const name = longName(option);
        if (name === 'help' || name === 'version')
            continue;
        const shown = `--${name}` + (option.value ? ` ${option.value}` : '');
        if (option.scenario)
            line += ` (${shown} | ${textNames.join(' ')})`;
        else
            line += option.required ? ` ${shown}` : ` [${shown}]`;
    }
    return line;
}

class BadUsage extends Error {}
class Answered extends Error {
    constructor(status) {
        super('answered');
        this.status = status;
    }
}

// The command line read by the native tools' rules: "--opt value" or "--opt=value", one dash or
// two, "--" ends the options, and a text that reads as a negative number ("-1", "-.5") is a text.
function readCommandLine(engine, argv) {
    const isOption = (a) => a.length > 1 && a[0] === '-' && !engine.startsWithNumber(a);
    const nameOf = (a) => a.slice(a.startsWith('--') ? 2 : 1).split('=')[0];
    const given = []; // [argument, option | null, value | null, a value after '=' it takes none] in order
    const texts = [];
    let ended = false;
    for (let i = 0; i < argv.length; ++i) {
        const argument = argv[i];
        if (ended || !isOption(argument)) {
            texts.push(argument);
            continue;
        }
        if (argument === '--') {
            ended = true;
            continue;
        }
        const option = optionNamed(nameOf(argument)) ?? null;
        const equals = argument.indexOf('=');
        let value = equals >= 0 ? argument.slice(equals + 1) : null;
        if (option?.value && equals < 0) {
            if (i + 1 === argv.length)
                throw new BadUsage(`${argument} needs a value`);
            value = argv[++i];
        }
        given.push({ argument, option, value, unexpected: option !== null && !option.value && equals >= 0 });
    }
    const unknown = given.find((g) => g.option === null);
    if (unknown)
        throw new BadUsage(`unknown option '${unknown.argument.split('=')[0]}'`);
    const unexpected = given.find((g) => g.unexpected);
    if (unexpected)
        throw new BadUsage(`unexpected value after '${unexpected.argument.split('=')[0]}'`);
    const values = new Map();
    for (const { option, value } of given) {
        const name = longName(option);
        if (values.has(name))
            throw new BadUsage(`--${name} is given more than once`);
        values.set(name, value);
    }
    if (values.has('help')) {
        process.stdout.write(`${usage()}\nThe options are those of the native ${program}: see its manual page, ${program}(1).\n`);
        throw new Answered(0);
    }
    if (values.has('version')) {
        process.stdout.write(`${program} ${engine.facts.version}\n`);
        throw new Answered(0);
    }
    return { values, texts };
}

// The option values read by the engine, as the native tool reads them.
function readMap(engine, argv) {
    const { values, texts } = readCommandLine(engine, argv);
    const problem = engine.readMapCommand(Object.fromEntries(values), texts);
    if (problem)
        throw new BadUsage(problem);
    if (engine.pngFile)
        throw new BadUsage('--png draws with the desktop edition only: use the native zavrelo-map for pictures');
    return { csv: engine.csvFile === '' ? null : engine.csvFile };
}

// The C library's texts for the errors a write meets most, as the native tool prints them.
const errorTexts = {
    ENOENT: 'No such file or directory', EACCES: 'Permission denied', EISDIR: 'Is a directory',
    ENOTDIR: 'Not a directory', ENOSPC: 'No space left on device', EROFS: 'Read-only file system',
    EPIPE: 'Broken pipe', EPERM: 'Operation not permitted', EDQUOT: 'Disk quota exceeded',
};
const reasonOf = (error) => errorTexts[error.code] ?? error.message;

function writeAllSync(fd, text) {
    const bytes = Buffer.from(text, 'latin1'); // the table is ASCII
    for (let done = 0; done < bytes.length;)
        done += fs.writeSync(fd, bytes, done, bytes.length - done);
}

// Rows in order, each handed to `write` as its CSV lines as soon as it is computed, when there is one.
function computeRows(engine, write = null) {
    for (let row = 0; row < engine.rows; ++row) {
        engine.computeRow(row);
        if (write)
            write(engine.rowCsv());
    }
}

function writeCsv(engine, file) {
    if (file === '-') {
        try {
            writeAllSync(1, engine.csvHeader);
            computeRows(engine, (text) => writeAllSync(1, text));
        } catch (error) {
            process.stderr.write(`${program}: cannot write to standard output: ${reasonOf(error)}\n`);
            return 1;
        }
        return 0;
    }
    // Written beside the file and renamed over it at the end, so that a failed write leaves the old file.
    let fd = null;
    const temporary = path.join(path.dirname(file), `.${path.basename(file)}.${process.pid}.part`);
    try {
        if (fs.existsSync(file) && fs.statSync(file).isDirectory())
            throw Object.assign(new Error('is a directory'), { code: 'EISDIR' });
        fd = fs.openSync(temporary, 'w', 0o666);
        writeAllSync(fd, engine.csvHeader);
        computeRows(engine, (text) => writeAllSync(fd, text));
        fs.closeSync(fd);
        fd = null;
        fs.renameSync(temporary, file);
    } catch (error) {
        if (fd !== null)
            fs.closeSync(fd);
        fs.rmSync(temporary, { force: true });
        process.stderr.write(`${program}: cannot write '${file}': ${reasonOf(error)}\n`);
        return 1;
    }
    return 0;
}

export async function main(argv) {
    const engine = await loadEngine({ lanes: process.env.ZAVRELO_SIMD === 'off' ? 'scalar' : 'auto' });
    declare(engine.facts.mapCommand);
    let request;
    try {
        request = readMap(engine, argv);
    } catch (error) {
        if (error instanceof Answered)
            return error.status;
        if (!(error instanceof BadUsage))
            throw error;
        process.stderr.write(`${program}: ${error.message}\n${usage()}\n`);
        return 2;
    }
    if (request.csv !== null) {
        engine.arm();
        return writeCsv(engine, request.csv);
    }
    engine.arm({ keepRows: true });
    computeRows(engine);
    try {
        writeAllSync(1, engine.summary());
    } catch (error) {
        process.stderr.write(`${program}: cannot write to standard output: ${reasonOf(error)}\n`);
        return 1;
    }
    return 0;
}

process.exitCode = await main(process.argv.slice(2));
