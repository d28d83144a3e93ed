// The game's web page in a real browser: headless Chromium driven through Playwright, the site
// served on 127.0.0.1 by web/serve.mjs. Run with `node --test` in this folder after building
// the site (scripts/test-web.sh does both).
//
// Each test has a server of its own, and so an origin of its own, whose storage, kept game and
// service worker start empty, and a browser profile of its own, kept from one launch of the
// browser to the next as a player's own browser keeps its storage.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from '../serve.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const SITE = process.env.BITMANCER_SITE ?? join(ROOT, 'build-web', 'site');
const WALKTHROUGH = join(ROOT, 'tests', 'data', 'walkthrough.txt');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

const CONTINUE = 'Premi <INVIO> per continuare.';
const MENU = 'Menu principale:';
const PROMPT = 'Cosa devo fare?\n > ';
const GAME_OVER = 'La partita è finita.';
const RESUME = "C'e' una partita lasciata a meta'. Vuoi riprenderla? (S/N) ";

// A site served for one test, to a browser profile of the test's own, in a folder of the
// test's own for the files it downloads. `site` is the folder to serve, the built site unless
// the test makes another.
async function session(t, site = SITE) {
    const server = await serve(site);
    const folder = await mkdtemp(join(tmpdir(), 'bitmancer-web-'));
    const profile = join(folder, 'profile');
    t.after(async () => {
        await new Promise((closed) => server.close(closed));
        await rm(folder, {recursive: true, force: true});
    });
    return {server, folder, play: (steps, options) => play(server, profile, steps, options)};
}

// A browser on `profile` with every host name but 127.0.0.1 unresolvable, and the game's page
// open in its first tab for `steps`; closed afterwards. Every request must have stayed on the
// page's origin, and no page may have reported an error, unless `errorsExpected`. `prepare`
// may set the browser up before the page opens; other options go to the browser's context.
async function play(server, profile, steps,
                    {errorsExpected = false, prepare = () => {}, ...options} = {}) {
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM, headless: true, args, ...options,
    });
    const requested = [];
    const errors = [];
    context.on('request', (request) => requested.push(request.url()));
    const watch = (page) => {
        page.on('console', (message) => {
            if (message.type() === 'error') {
                errors.push(message.text());
            }
        });
        page.on('pageerror', (error) => errors.push(error.message));
    };
    context.pages().forEach(watch);
    context.on('page', watch);
    try {
        await prepare(context);
        await steps(await Player.open(context, server.url));
    } finally {
        await context.close();
    }
    const origin = new URL(server.url).origin;
    const elsewhere = requested.filter((url) => !url.startsWith('blob:') &&
                                                new URL(url).origin !== origin);
    assert.deepEqual(elsewhere, []);
    if (!errorsExpected) {
        assert.deepEqual(errors, []);
    }
}

// One page of the game, typed into as a player does.
class Player {
    // The game in the browser's first tab, or in a new one.
    static async open(context, url, newTab = false) {
        const page = (!newTab && context.pages()[0]) || await context.newPage();
        await page.goto(url);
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

    async reload() {
        await this.page.reload();
        this.seen = 0;
    }

    // The names of the saved games in the panel, as listed.
    async savesListed() {
        if (await this.page.locator('#saves').isHidden()) {
            await this.page.getByRole('button', {name: 'Partite'}).click();
        }
        return this.page.locator('#save-list .save-name').allTextContents();
    }

    // Clicks `button` and returns the file it downloads, kept in `folder`: its name, path and
    // text.
    async download(button, folder) {
        const [download] = await Promise.all([this.page.waitForEvent('download'), button.click()]);
        const path = join(folder, download.suggestedFilename());
        await download.saveAs(path);
        return {name: download.suggestedFilename(), path, text: await readFile(path, 'utf8')};
    }

    // Waits until this tab's page is in the hands of the site's service worker.
    async controlled() {
        await this.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                         {timeout: 10000});
    }
}

// Whether the scrollback shows its newest text; run in the page.
function newestInView() {
    const log = document.getElementById('scrollback');
    return log.scrollTop + log.clientHeight >= log.scrollHeight - 2;
}

// From the menu, through the five continue stops of the prologue, to the atrium.
async function startNewGame(player) {
    await player.expect(MENU);
    await player.type('1', '', '', '', '', '');
    await player.expect(PROMPT);
}

test('the page shows the game within a second, and fits a phone and 200% zoom', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await player.expect('# Ternorbis Beta - Interactive Fiction System');
        await player.expect(MENU);
        const firstText = await player.page.evaluate(
            () => performance.getEntriesByName('first-text')[0].startTime);
        t.diagnostic(`first text ${Math.round(firstText)} ms after the page load began`);
        assert.ok(firstText < 1000, `first text after ${firstText} ms`);
        assert.ok(await player.page.locator('#loading').isHidden());

        const scrollback = player.page.locator('#scrollback');
        assert.equal(await scrollback.getAttribute('aria-live'), 'polite');
        assert.equal(await scrollback.getAttribute('role'), 'log');
        assert.ok(await player.field.evaluate((field) => field === document.activeElement));
        // The blank lines that clear a console screen are not shown on the page.
        assert.match(await player.scrollback(), /^# Ternorbis/);
        // Long lines wrap: nothing scrolls sideways, on a phone's width or at 200% zoom (the
        // width of 1280 pixels halved), with the panel of saved games open or not, and the
        // newest text stays in view when the window narrows.
        for (const [width, height, panel] of [[320, 480, false], [640, 360, false],
                                              [320, 480, true], [640, 360, true]]) {
            await player.page.setViewportSize({width, height});
            if (panel !== await player.page.locator('#saves').isVisible()) {
                await player.page.getByRole('button', {name: 'Partite'}).click();
            }
            assert.ok(await player.page.evaluate(() => {
                const page = document.documentElement;
                const log = document.getElementById('scrollback');
                return page.scrollWidth <= page.clientWidth && log.scrollWidth <= log.clientWidth;
            }), `sideways scrolling at ${width}x${height}`);
            await player.field.scrollIntoViewIfNeeded();
            assert.ok(await player.field.isVisible());
            assert.ok(await scrollback.evaluate((log) => log.clientHeight >= 40),
                      `no room for the game at ${width}x${height}`);
        }
        await player.page.waitForFunction(newestInView, null, {timeout: 2000});
    });
});

test('Up and Down recall earlier commands, and the draft being typed', async (t) => {
    const {play} = await session(t);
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

test('the winning walkthrough reaches the victory, and the page offers another run', async (t) => {
    const {play} = await session(t);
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

test('after a death s plays again, n ends the run, and Enter starts another', async (t) => {
    const {play} = await session(t);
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

test('a continue stop has a button to tap, on a touch screen too', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        const proceed = player.page.getByRole('button', {name: 'Continua'});
        assert.ok(await player.page.evaluate(() => matchMedia('(pointer: coarse)').matches));
        await player.expect(MENU);
        assert.ok(await proceed.isHidden());
        await player.type('1');
        for (let stop = 0; stop < 5; ++stop) {
            await player.expect(CONTINUE);
            // The button takes room from the scrollback, whose newest text stays in view.
            await proceed.waitFor();
            await player.page.waitForFunction(newestInView, null, {timeout: 2000});
            await proceed.tap();
        }
        await player.expect(PROMPT);
        assert.ok(await proceed.isHidden());
        const box = await player.page.getByRole('button', {name: 'Partite'}).boundingBox();
        assert.ok(box.height >= 44, `a button ${box.height} pixels high`);
    }, {hasTouch: true, isMobile: true, viewport: {width: 360, height: 640}});
});

test('a game saved is loaded after the browser is closed and opened again', async (t) => {
    const {play} = await session(t);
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
        await player.expect(RESUME);
        await player.type('n');
        await player.expect(MENU);
        await player.type('2', 'prova del pollo');
        await player.expect('Nome della partita da caricare:');
        await player.expect('Sei nella dispensa.');
        await player.expect(PROMPT);
        await player.type('i');
        await player.expect('un pollo');
    });
});

test('names that would leave the folder of saved games are refused', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await startNewGame(player);
        const refused = "il nome non puo' contenere \"/\" ne' cominciare con un punto.\n";
        for (const name of ['../fuori', '/tmp/x', 'sotto/cartella', '..', '.partita-in-corso']) {
            await player.type('salva', name);
            await player.expect('Errore, impossibile salvare la partita: ' + refused +
                                'Salvataggio annullato.\n');
            await player.type('carica', name);
            await player.expect('Impossibile caricare la partita: ' + refused +
                                'Caricamento annullato.\n');
        }
        assert.deepEqual(await player.page.evaluate(
            () => ['/fuori', '/tmp/x', '/partite/sotto'].filter((path) => FS.analyzePath(path).exists)),
                         []);
        assert.deepEqual(await player.savesListed(), []);
    });
});

test('a game left unfinished is offered again after a reload or a new launch', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await startNewGame(player);
        await player.type('n', 'apri armadio');
        await player.expect('Vedo un pollo');
        await player.expect(PROMPT);
        await player.reload();
        await player.expect(RESUME);
        await player.type('s');
        await player.expect('Sei nella dispensa.');
        await player.type('prendi pollo');
        await player.expect('Fatto.');
        await player.expect(PROMPT);
    });
    await play(async (player) => {
        await player.expect(RESUME);
        await player.type('s', 'i');
        await player.expect('un pollo');
        // A quit confirmed ends the game, which is then offered no more.
        await player.type('fine', 's');
        await player.expect('Ciao!');
        await player.reload();
        await player.expect(MENU);
        assert.ok(!(await player.scrollback()).includes(RESUME));
    });
});

test('the status line shows where the player is', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        const place = player.page.locator('#place');
        await startNewGame(player);
        assert.equal(await place.textContent(), "Sei nell'atrio.");
        await player.type('n');
        await player.expect('Una squallida dispensa');
        assert.equal(await place.textContent(), 'Sei nella dispensa.');
        await player.type('fine', 's', '');
        await player.expect(GAME_OVER);
        await player.type('');
        await player.expect(MENU);
        assert.equal(await place.textContent(), '');
    });
});

test('the saves panel lists, deletes, downloads and adds saved games', async (t) => {
    const {folder, play} = await session(t);
    let downloaded;
    await play(async (player) => {
        await startNewGame(player);
        assert.deepEqual(await player.savesListed(), []);
        // Replaced once, the older game must not come back when the newer is deleted.
        await player.type('salva', 'atrio', 'salva', 'atrio', 's');
        await player.expect("Il file \"atrio\" esiste gia'. Vuoi sostituirlo? (S/N) ");
        await player.type('n', 'apri armadio', 'salva', 'armadio aperto');
        await player.expect('Partita salvata nel file "armadio aperto"');
        // Newest first, each with the day and time it was saved.
        assert.deepEqual(await player.savesListed(), ['armadio aperto', 'atrio']);
        const times = await player.page.locator('#save-list time').allTextContents();
        for (const time of times) {
            assert.match(time, /^\d\d\/\d\d\/\d\d, \d\d:\d\d$/);
        }
        assert.match(await player.page.locator('#saves').textContent(), /restano in questo browser/);

        downloaded = await player.download(
            player.page.getByRole('button', {name: 'Scarica armadio aperto'}), folder);
        assert.equal(downloaded.name, 'armadio aperto.bitmancer');
        assert.equal(downloaded.text, await player.page.evaluate(
            () => FS.readFile('/partite/armadio aperto', {encoding: 'utf8'})));

        player.page.once('dialog', (dialog) => dialog.accept());
        await player.page.getByRole('button', {name: 'Elimina atrio'}).click();
        await player.page.waitForFunction(
            () => document.querySelectorAll('#save-list li').length === 1);
        await player.type('carica', 'atrio');
        await player.expect('Impossibile caricare la partita: il file "atrio" non esiste.');
    });
    // Deleted in the storage too; the file downloaded comes back under a name of its own.
    await play(async (player) => {
        await player.expect(RESUME);
        await player.type('n');
        assert.deepEqual(await player.savesListed(), ['armadio aperto']);
        await player.page.locator('#add-save').setInputFiles(downloaded.path);
        await player.page.waitForFunction(
            () => document.querySelectorAll('#save-list li').length === 2);
        assert.deepEqual((await player.savesListed()).sort(),
                         ['armadio aperto', 'armadio aperto (2)']);
        await player.type('2', 'armadio aperto (2)');
        await player.expect('Sei nella dispensa.');
        await player.type('prendi pollo');
        await player.expect('Fatto.');
    });
});

test('a browser with no saved games says that saves stay in the browser that made them',
     async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await player.expect(MENU);
        await player.type('2', 'da un altro browser');
        await player.expect('In questo browser non ci sono partite salvate: ogni browser ha le sue.');
        await player.expect('Impossibile caricare la partita: il file "da un altro browser" non esiste.');
    });
});

test('without IndexedDB the game plays on, its saves lasting as long as the page', async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await startNewGame(player);
        await player.type('n', 'salva', 'qui', 'apri armadio', 'salva', 'li');
        await player.expect('Partita salvata nel file "li"');
        await player.type('carica', 'qui');
        await player.expect('Sei nella dispensa.');
        await player.expect('Vedo un armadio.');
        const lost = "Questo browser non conserva le partite: quelle salvate restano solo " +
                     "finche' la pagina e' aperta.";
        assert.equal((await player.scrollback()).split(lost).length - 1, 1);
        assert.deepEqual(await player.savesListed(), ['li', 'qui']);
        assert.match(await player.page.locator('#saves').textContent(), /solo finche'/);
    }, {
        prepare: (context) => context.addInitScript(() => {
            Object.defineProperty(window, 'indexedDB', {value: undefined});
        }),
    });
});

test('games saved in two tabs in the same millisecond are both kept', async (t) => {
    const {server, play} = await session(t);
    await play(async (first) => {
        // The second tab is opened from the first, so that the first can press Enter in both.
        const [opened] = await Promise.all([
            first.page.context().waitForEvent('page'),
            first.page.evaluate((url) => { window.secondTab = window.open(url); }, server.url),
        ]);
        const second = new Player(opened);
        for (const [player, name] of [[first, 'dalla prima'], [second, 'dalla seconda']]) {
            await startNewGame(player);
            await player.type('salva');
            await player.expect('Dai un nome alla partita da salvare:');
            await player.field.fill(name);
        }
        await first.page.evaluate(() => {
            for (const tab of [window, window.secondTab]) {
                tab.document.getElementById('entry').requestSubmit();
            }
        });
        await first.expect('Partita salvata nel file "dalla prima"');
        await second.expect('Partita salvata nel file "dalla seconda"');
    });
    await play(async (player) => {
        await player.expect(RESUME);
        await player.type('n');
        assert.deepEqual((await player.savesListed()).sort(), ['dalla prima', 'dalla seconda']);
    });
});

test('a game saved in one tab is listed and loaded in another', async (t) => {
    const {server, play} = await session(t);
    await play(async (first) => {
        await first.expect(MENU);
        assert.deepEqual(await first.savesListed(), []);
        const second = await Player.open(first.page.context(), server.url, true);
        await startNewGame(second);
        await second.type('n', 'salva', 'dalla seconda');
        await second.expect(PROMPT);
        await first.page.waitForFunction(
            () => document.querySelector('#save-list .save-name')?.textContent === 'dalla seconda',
            null, {timeout: 5000});
        await first.type('2', 'dalla seconda');
        await first.expect('Sei nella dispensa.');
    });
});

test('the page works offline once loaded, and can be installed', async (t) => {
    const {server, play} = await session(t);
    await play(async (player) => {
        await player.expect(MENU);
        await player.controlled();
        const cdp = await player.page.context().newCDPSession(player.page);
        const {errors} = await cdp.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
    });
    server.offline = true;
    await play(async (player) => {
        await startNewGame(player);
        await player.type('n');
        await player.expect('Una squallida dispensa');
        await player.reload();
        await player.expect(RESUME);
    });
});

test('a new version of the site replaces the old one and its files', async (t) => {
    const site = await mkdtemp(join(tmpdir(), 'bitmancer-site-'));
    const source = await mkdtemp(join(tmpdir(), 'bitmancer-source-'));
    t.after(() => Promise.all([site, source].map((dir) => rm(dir, {recursive: true}))));
    await cp(SITE, site, {recursive: true});
    const {play} = await session(t, site);
    await play(async (player) => {
        await player.expect(MENU);
        await player.controlled();
        const before = await player.page.evaluate(() => caches.keys());
        assert.equal(before.length, 1);

        // The same build with a changed style sheet.
        for (const file of ['index.html', 'style.css', 'manifest.webmanifest', 'sw.js']) {
            await cp(join(ROOT, 'web', file), join(source, file));
        }
        const marker = '/* nuova versione */\n';
        await writeFile(join(source, 'style.css'),
                        await readFile(join(ROOT, 'web', 'style.css'), 'utf8') + marker);
        execFileSync(process.execPath, [join(ROOT, 'web', 'site.mjs'), source, site]);

        await player.reload();
        await player.expect("C'e' una nuova versione del gioco: ricarica la pagina per giocarla.");
        // The new version takes over as it begins to delete the old one's files.
        await player.page.waitForFunction(async (old) => {
            const names = await caches.keys();
            return names.length === 1 && names[0] !== old;
        }, before[0]);
        assert.match((await player.page.evaluate(() => caches.keys()))[0],
                     /^bitmancer-[0-9a-f]{16}$/);
        await player.reload();
        await player.expect(MENU);
        assert.ok((await player.page.evaluate(
            () => fetch('style.css').then((response) => response.text()))).endsWith(marker));
    });
});

test('the page shows its loading, and Enter pressed before the game is ready is kept',
     async (t) => {
    const {server, play} = await session(t);
    server.delays.set('/bitmancer.js', 1500);
    await play(async (player) => {
        await player.page.goto(server.url, {waitUntil: 'commit'});
        await player.field.fill('1');
        await player.page.evaluate(() => { window.stillTheSamePage = true; });
        await player.field.press('Enter');
        assert.match(await player.page.locator('#loading').textContent(),
                     /Caricamento del gioco/);
        await player.expect(MENU);
        assert.ok(await player.page.evaluate(() => window.stillTheSamePage));
        assert.equal(await player.field.inputValue(), '1');
        assert.ok(await player.page.evaluate(() => {
            const bar = document.getElementById('progress');
            return bar.value === bar.max;
        }));
        await player.field.press('Enter');
        await player.expect('Di colpo apri gli occhi');
    });
});

test('a program that cannot be fetched is reported once, as such', async (t) => {
    const {server, play} = await session(t);
    server.missing.add('/bitmancer.wasm');
    await play(async (player) => {
        const failure = 'Impossibile scaricare il gioco';
        await player.page.waitForFunction(
            (text) => document.body.textContent.includes(text), failure);
        const page = await player.page.locator('body').textContent();
        assert.equal(page.split(failure).length - 1, 1);
        assert.ok(!page.includes('Errore interno'));
    }, {errorsExpected: true});
});

test('typing reaches the field after a click in the margin or a selection in the log',
     async (t) => {
    const {play} = await session(t);
    await play(async (player) => {
        await startNewGame(player);
        await player.page.mouse.click(5, 300);
        assert.ok(!(await player.field.evaluate((field) => field === document.activeElement)));
        await player.page.keyboard.type('guarda');
        await player.page.keyboard.press('Enter');
        await player.expect('guarda\n');
        await player.expect(PROMPT);

        await player.page.locator('#scrollback').click({clickCount: 3, position: {x: 30, y: 30}});
        assert.notEqual(await player.page.evaluate(() => String(getSelection())), '');
        assert.ok(!(await player.field.evaluate((field) => field === document.activeElement)));
        await player.page.keyboard.type('n');
        assert.equal(await player.field.inputValue(), 'n');
    });
});

test('lines pasted at once are read one by one', async (t) => {
    const {server, play} = await session(t);
    await play(async (player) => {
        await player.page.context().grantPermissions(['clipboard-read', 'clipboard-write'],
                                                     {origin: new URL(server.url).origin});
        await startNewGame(player);
        await player.field.fill('esamina ');
        await player.page.evaluate(
            () => navigator.clipboard.writeText("ficus\nn\r\napri l'armadio\nprendi po"));
        await player.field.press('Control+V');
        await player.expect("esamina ficus\n");
        await player.expect(' > n\n');
        await player.expect(" > apri l'armadio\n");
        await player.expect(PROMPT);
        // The last line, with no line break after it, waits in the field.
        assert.equal(await player.field.inputValue(), 'prendi po');
        await player.page.keyboard.type('llo');
        await player.page.keyboard.press('Enter');
        await player.expect('Fatto.');
        await player.field.press('ArrowUp');
        assert.equal(await player.field.inputValue(), 'prendi pollo');
    });
});

test('the transcript downloaded is the whole session as plain text', async (t) => {
    const {folder, play} = await session(t);
    await play(async (player) => {
        await startNewGame(player);
        await player.type('n', 'guarda');
        await player.expect('Una squallida dispensa');
        await player.expect(PROMPT);
        const transcript = await player.download(
            player.page.getByRole('button', {name: 'Trascrizione'}), folder);
        assert.equal(transcript.name, 'bitmancer-trascrizione.txt');
        assert.equal(transcript.text, await player.scrollback());
        assert.match(transcript.text, /^# Ternorbis Beta/);
        assert.ok(transcript.text.includes(PROMPT + 'n\n'));
        assert.ok(transcript.text.endsWith(PROMPT));
    });
});
