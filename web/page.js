// The page's side of the game's console: the scrollback, the input line and its recall, the
// saved games kept in the browser's IndexedDB, and the offer to play again when a run ends.
// The build puts this ahead of the generated code; the program calls Module.page when it
// shows text and when it waits for a line or for another run.
Module.page = (function () {
    // Saved games are files in this directory, kept in the IndexedDB database of the same name.
    const SAVES = '/partite';

    const scrollback = document.getElementById('scrollback');
    const form = document.getElementById('entry');
    const field = document.getElementById('line');
    const again = document.getElementById('again');

    const pending = [];  // lines typed ahead of the game's reads, oldest first
    let deliverLine = null;  // set while the game waits for a line
    let startRun = null;  // set while the page offers another run
    let runStarting = true;  // a run begins by blanking a console screen: not worth showing
    let storing = true;  // false once the browser has refused its storage
    let savesLoaded = null;  // settles once the saved games have come from the storage
    let savesReady = false;  // the same, for a synchronous look
    let storedState = '';  // the saved games as they were last stored (see savesState)
    // The game's other tabs in this browser, told whenever this one stores its saved games.
    const otherTabs = typeof BroadcastChannel === 'function' ? new BroadcastChannel(SAVES) : null;

    const commands = [];  // commands read, for recall with Up and Down
    let recalled = 0;  // the entry in the field, commands.length for the player's own draft
    let draft = '';

    // Whether the newest text is in view; a player who scrolled back to reread is left there
    // when the window changes size, as when a phone's keyboard opens.
    let atNewest = true;

    function showNewest() {
        scrollback.scrollTop = scrollback.scrollHeight;
        atNewest = true;
    }

    function append(node) {
        scrollback.append(node);
        showNewest();
    }

    function appendSpan(className, text) {
        const span = document.createElement('span');
        span.className = className;
        span.textContent = text;
        append(span);
    }

    function notice(text) {
        appendSpan('notice', text);
    }

    function show(text) {
        if (runStarting) {
            text = text.replace(/^\n+/, '');
            runStarting = text === '';
        }
        if (text === '') {
            return;
        }
        if (performance.getEntriesByName('first-text').length === 0) {
            performance.mark('first-text');
        }
        append(document.createTextNode(text));
    }

    function remember(command) {
        if (command.trim() !== '' && command !== commands[commands.length - 1]) {
            commands.push(command);
        }
        recalled = commands.length;
        draft = '';
    }

    async function readLine(isCommand) {
        const line = pending.length > 0 ? pending.shift()
                                        : await new Promise((resolve) => { deliverLine = resolve; });
        // The game touches saved games only after a read, so they need be here only now.
        await savesLoaded;
        // Echoed where a terminal shows it: after the prompt, when the game reads it.
        appendSpan('typed', line + '\n');
        if (isCommand) {
            remember(line);
        }
        return line;
    }

    function refuseStorage(error) {
        if (storing) {
            storing = false;
            console.error('IndexedDB:', error);
            notice('Questo browser non permette di conservare le partite salvate: ' +
                   'restano solo finché la pagina è aperta.');
        }
    }

    // The saved games' names, sizes and times of change, to tell whether there is anything
    // new to store.
    function savesState() {
        return FS.readdir(SAVES)
            .filter((name) => name !== '.' && name !== '..')
            .map((name) => {
                const stat = FS.stat(SAVES + '/' + name);
                return [name, stat.size, stat.mtime.getTime()].join(':');
            })
            .join('/');
    }

    // Copies the saved games from the browser's storage, or to it; either way they are then
    // the same in both places.
    function syncSaves(fromStorage) {
        const state = fromStorage ? null : savesState();
        return new Promise((resolve) => {
            if (!storing || state === storedState) {
                resolve();
                return;
            }
            FS.syncfs(fromStorage, (error) => {
                if (error) {
                    refuseStorage(error);
                } else {
                    storedState = savesState();
                    if (!fromStorage && otherTabs) {
                        otherTabs.postMessage('stored');
                    }
                }
                resolve();
            });
        });
    }

    // Storing makes the browser's storage a copy of this page's saved games, so a game another
    // tab has saved since would be lost: take the storage's games again whenever another tab
    // has stored some, or the player comes back to this one, and nothing is left to store here.
    // Waits for any copy under way, which may have begun before the other tab stored.
    function refreshSaves() {
        savesLoaded = savesLoaded.then(() => {
            if (savesState() === storedState) {
                return syncSaves(true);
            }
            return undefined;
        });
    }

    function awaitNewRun() {
        pending.length = 0;
        notice('La partita è finita. Per giocare di nuovo premi Invio ' +
               'o il pulsante «Gioca di nuovo».');
        again.hidden = false;
        return new Promise((resolve) => { startRun = resolve; });
    }

    function beginNewRun() {
        const resolve = startRun;
        startRun = null;
        again.hidden = true;
        runStarting = true;
        field.focus();
        resolve();
    }

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const line = field.value;
        field.value = '';
        recalled = commands.length;
        draft = '';
        if (startRun) {
            beginNewRun();
        } else if (deliverLine) {
            const resolve = deliverLine;
            deliverLine = null;
            resolve(line);
        } else {
            pending.push(line);
        }
    });

    field.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowUp' && recalled > 0) {
            if (recalled === commands.length) {
                draft = field.value;
            }
            field.value = commands[--recalled];
        } else if (event.key === 'ArrowDown' && recalled < commands.length) {
            ++recalled;
            field.value = recalled === commands.length ? draft : commands[recalled];
        } else {
            return;
        }
        event.preventDefault();
        field.setSelectionRange(field.value.length, field.value.length);
    });

    again.addEventListener('click', () => {
        if (startRun) {
            beginNewRun();
        }
    });

    scrollback.addEventListener('scroll', () => {
        atNewest = scrollback.scrollTop + scrollback.clientHeight >= scrollback.scrollHeight - 2;
    });
    window.addEventListener('resize', () => {
        if (atNewest) {
            showNewest();
        }
    });

    if (otherTabs) {
        otherTabs.onmessage = refreshSaves;
    }
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') {
            refreshSaves();
        }
    });

    // A click in the scrollback returns to the field, unless it selected text to copy.
    scrollback.addEventListener('click', () => {
        if (String(window.getSelection()) === '') {
            field.focus();
        }
    });

    // Runs while the program is still being compiled. The first text is shown without waiting
    // for the saved games, which can take a while when the browser first creates the database.
    Module.preInit = [function () {
        FS.mkdir(SAVES);
        FS.mount(IDBFS, {}, SAVES);
        FS.chdir(SAVES);
        savesLoaded = syncSaves(true).then(() => { savesReady = true; });
    }];
    function fail(reason) {
        console.error(reason);
        notice('Errore interno: il gioco si è fermato. Ricarica la pagina per ricominciare.');
    }
    Module.onAbort = fail;

    return {
        show,
        readLine,
        // Until the saved games have come from the storage, no read has returned, so the game
        // cannot have saved any; copying a half-loaded directory back would lose the rest.
        storeSavedGames: () =>
            (savesReady ? savesLoaded.then(() => syncSaves(false)) : Promise.resolve()),
        awaitNewRun,
        fail,
    };
})();
