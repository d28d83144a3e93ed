// The game's web page in a real browser: headless Chromium driven through Playwright, the site
// served on 127.0.0.1 by a server started here. Run with `node --test` in this folder after
// building the site (scripts/test-web.sh does both).
import assert from 'node:assert/strict';
import {readFile, mkdtemp, rm} from 'node:fs/promises';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join, normalize, sep} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const SITE = process.env.BITMANCER_SITE ?? join(ROOT, 'build-web', 'site');
const WALKTHROUGH = join(ROOT, 'tests', 'data', 'walkthrough.txt');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
};

// Serves the site's files, and nothing outside it, on a free port of 127.0.0.1.
function serveSite() {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        const file = normalize(join(SITE, path.endsWith('/') ? path + 'index.html' : path));
        try {
            if (!file.startsWith(SITE + sep)) {
                throw new Error('outside the site');
            }
            const body = await readFile(file);
            response.writeHead(200, {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream'});
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => resolve(server));
    });
}

let server;
let siteUrl;
let profile;
const requested = [];

// A browser with the profile kept between launches, as a player's own browser keeps its
// storage, and with every host name but 127.0.0.1 unresolvable.
async function launch() {
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM, headless: true, args,
    });
    context.on('request', (request) => requested.push(request.url()));
    return context;
}

// Runs `steps` with a player on the game's page in a browser of its own, closed afterwards.
async function play(steps) {
    const context = await launch();
    try {
        await steps(await Player.open(context));
    } finally {
        await context.close();
    }
}

// One page of the game, typed into as a player does.
class Player {
    // The game in the browser's first tab, or in a new one.
    static async open(context, newTab = false) {
        const page = (!newTab && context.pages()[0]) || await context.newPage();
        await page.goto(siteUrl);
        return new Player(page);
    }

    constructor(page) {
        this.page = page;
        this.field = page.getByLabel('Comando');
        this.seen = 0;  // how much of the scrollback earlier expectations have passed over
    }

    async type(...lines) {
        for (const line of lines) {
            await this.field.fill(line);
            await this.field.press('Enter');
        }
    }

    scrollback() {
        return this.page.locator('#scrollback').textContent();
    }

    // Waits until `text` appears after everything expected so far, and moves past it.
    async expect(text, timeout = 10000) {
        const handle = await this.page.waitForFunction(
            ([wanted, from]) => {
                const at = document.getElementById('scrollback').textContent.indexOf(wanted, from);
                return at >= 0 && at + wanted.length;
            },
            [text, this.seen], {timeout});
        this.seen = await handle.jsonValue();
    }
}

const CONTINUE = 'Premi <INVIO> per continuare.';
const MENU = 'Menu principale:';
const PROMPT = 'Cosa devo fare?\n > ';
const GAME_OVER = 'La partita è finita.';

// From the menu, through the five continue stops of the prologue, to the atrium.
async function startNewGame(player) {
    await player.expect(MENU);
    await player.type('1', '', '', '', '', '');
    await player.expect(PROMPT);
}

before(async () => {
    server = await serveSite();
    siteUrl = `http://127.0.0.1:${server.address().port}/`;
    profile = await mkdtemp(join(tmpdir(), 'bitmancer-web-'));
});

after(async () => {
    await new Promise((resolve) => server.close(resolve));
    await rm(profile, {recursive: true, force: true});
});

test('the page shows the game within a second, with its live region and labelled field',
     async (t) => {
    await play(async (player) => {
        await player.expect('# Ternorbis Beta - Interactive Fiction System');
        await player.expect(MENU);
        const firstText = await player.page.evaluate(
            () => performance.getEntriesByName('first-text')[0].startTime);
        t.diagnostic(`first text ${Math.round(firstText)} ms after the page load began`);
        assert.ok(firstText < 1000, `first text after ${firstText} ms`);

        const scrollback = player.page.locator('#scrollback');
        assert.equal(await scrollback.getAttribute('aria-live'), 'polite');
        assert.equal(await scrollback.getAttribute('role'), 'log');
        assert.ok(await player.field.evaluate((field) => field === document.activeElement));
        // The blank lines that clear a console screen are not shown on the page.
        assert.match(await player.scrollback(), /^# Ternorbis/);
        // Long lines wrap: nothing scrolls sideways, even on a phone's width, and the newest
        // text stays in view when the window narrows.
        await player.page.setViewportSize({width: 320, height: 480});
        assert.ok(await scrollback.evaluate((element) => element.scrollWidth <= element.clientWidth));
        await player.page.waitForFunction(() => {
            const element = document.getElementById('scrollback');
            return element.scrollTop + element.clientHeight >= element.scrollHeight - 2;
        }, null, {timeout: 2000});
    });
});

test('Up and Down recall earlier commands, and the draft being typed', async () => {
    await play(async (player) => {
        await startNewGame(player);
        await player.type('guarda', 'i');
        await player.expect('i\n');
        await player.expect(PROMPT);
        await player.field.fill('pre');
        const recalls = [];
        for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
            await player.field.press(key);
            recalls.push(await player.field.inputValue());
        }
        // The menu choice and the continue stops are not commands, so they are not recalled.
        assert.deepEqual(recalls, ['i', 'guarda', 'guarda', 'i', 'pre']);
    });
});

test('the winning walkthrough reaches the victory, and the page offers another run', async () => {
    await play(async (player) => {
        const lines = (await readFile(WALKTHROUGH, 'utf8')).split('\n');
        lines.pop();  // the text after the last line break
        await player.expect(MENU);
        // Typed ahead, as at a terminal: each line waits for the read that takes it.
        await player.type(...lines);
        // Two real pauses of two seconds and one of one second come before the victory.
        await player.expect("Il gioco e' finito: congratulazioni, hai vinto!\n" + CONTINUE, 60000);
        await player.expect(GAME_OVER);
        await player.page.getByRole('button', {name: 'Gioca di nuovo'}).click();
        await player.expect('# Ternorbis Beta');
        await player.expect(MENU);
    });
});

test('after a death s plays again, n ends the run, and Enter starts another', async () => {
    await play(async (player) => {
        await startNewGame(player);
        await player.type('e', 's');
        await player.expect('Sei morto.');
        await player.expect('Vuoi giocare ancora? (S/N) ');
        await player.type('s');
        await startNewGame(player);
        // An accented letter typed on the page reads as at the console: è is e', east.
        await player.type('\u00e8', 's');
        await player.expect('Vuoi giocare ancora? (S/N) ');
        await player.type('n');
        await player.expect(CONTINUE);
        await player.type('');
        await player.expect(GAME_OVER);
        await player.type('');
        await player.expect('# Ternorbis Beta');
        await startNewGame(player);
    });
});

test('a game saved is loaded after the browser is closed and opened again', async () => {
    await play(async (player) => {
        await startNewGame(player);
        // A phone's keyboard types the typographic apostrophe.
        await player.type('n', 'apri l\u2019armadio', 'prendi pollo');
        // A name longer than any path, in characters of three bytes each, reaches the game cut
        // by bytes as at the console, so it is refused rather than used cut.
        await player.type('salva', '\u20ac'.repeat(2000));
        await player.expect("Errore, impossibile salvare la partita: il nome e' troppo lungo.");
        await player.type('salva', 'prova del pollo');
        await player.expect('Dai un nome alla partita da salvare:');
        await player.expect(PROMPT);
    });
    await play(async (player) => {
        await player.expect(MENU);
        await player.type('2', 'prova del pollo');
        await player.expect('Nome della partita da caricare:');
        await player.expect('Sei nella dispensa.');
        await player.expect(PROMPT);
        await player.type('i');
        await player.expect('un pollo');
    });
});

test('games saved in two tabs are both kept', async () => {
    await play(async (first) => {
        await first.expect(MENU);
        const second = await Player.open(first.page.context(), true);
        await startNewGame(second);
        await second.type('salva', 'dalla seconda');
        await second.expect(PROMPT);
        // The first tab had read the storage before the second tab's game was there; it takes
        // the game within moments, long before a player could switch tabs and save.
        await first.page.waitForFunction(() => FS.readdir('/partite').includes('dalla seconda'),
                                         null, {timeout: 5000});
        await first.type('1', '', '', '', '', '', 'n', 'salva', 'dalla prima');
        await first.expect(PROMPT);
        const third = await Player.open(first.page.context(), true);
        for (const [name, place] of [['dalla seconda', "Sei nell'atrio."],
                                     ['dalla prima', 'Sei nella dispensa.']]) {
            await third.expect(MENU);
            await third.type('2', name);
            await third.expect(place);
            await third.type('fine', 's', '');
            await third.expect(GAME_OVER);
            await third.type('');
        }
    });
});

test('no request leaves 127.0.0.1', () => {
    assert.ok(requested.length > 0);
    const elsewhere = requested.filter((url) => new URL(url).hostname !== '127.0.0.1');
    assert.deepEqual(elsewhere, []);
});
