// The page's side of the game's console: the loading notice, the scrollback and its
// transcript, the input line and its recall, the status line, the panel of saved games, and
// the offer to play again when a run ends. The build puts this ahead of the generated code,
// after storage.js; the program calls Module.page when it shows text and when it waits for a
// line, for its saved games or for another run.
Module.page = (function () {
    const scrollback = document.getElementById('scrollback');
    const field = document.getElementById('line');
    const form = document.getElementById('entry');
    const proceed = document.getElementById('continue');
    const again = document.getElementById('again');
    const loading = document.getElementById('loading');
    const progress = document.getElementById('progress');
    const place = document.getElementById('place');
    const savesButton = document.getElementById('show-saves');
    const savesPanel = document.getElementById('saves');
    const saveList = document.getElementById('save-list');
    const noSaves = document.getElementById('no-saves');
    const savesWhere = document.getElementById('saves-where');
    const addSave = document.getElementById('add-save');
    const storage = Module.storage;

    // What WebIOManager reads a line for, numbered as its Reading.
    const Reading = {LINE: 0, COMMAND: 1, CONTINUE: 2, LOAD_NAME: 3};

    const pending = [];  // lines typed ahead of the game's reads, oldest first
    let deliverLine = null;  // set while the game waits for a line
    let startRun = null;  // set while the page offers another run
    let runStarting = true;  // a run begins by blanking a console screen: not worth showing
    let arrived = false;  // whether the program has been fetched and compiled
    let started = false;  // whether the game has shown its first text
    let failed = false;
    const transcript = [];  // the session as plain text, piece by piece

    const commands = [];  // commands read, for recall with Up and Down
    let recalled = 0;  // the entry in the field, commands.length for the player's own draft
    let draft = '';

    // Whether the newest text is in view; a player who scrolled back to reread is left there
    // when the scrollback changes size, as when a phone's keyboard, the saves panel or the
    // continue button opens.
    let atNewest = true;
    // Where the page last scrolled to the newest text itself. The scroll comes as an event
    // later, maybe after a change of size that leaves it short of the newest text: that is
    // no player scrolling back.
    let scrolledTo = 0;

    function showNewest() {
        scrollback.scrollTop = scrollback.scrollHeight;
        scrolledTo = scrollback.scrollTop;
        atNewest = true;
    }

    function append(node) {
        scrollback.append(node);
        showNewest();
    }

    // Shows or hides a button beside the field. The change of size may come and go before the
    // scrollback is next drawn, unseen by its observer, so the newest text is kept in view here.
    function showButton(button, shown) {
        button.hidden = !shown;
        if (atNewest) {
            showNewest();
        }
    }

    function appendSpan(className, text) {
        const span = document.createElement('span');
        span.className = className;
        span.textContent = text;
        append(span);
    }

    function notice(text) {
        appendSpan('notice', text);
        const last = transcript[transcript.length - 1];
        transcript.push((last === undefined || last.endsWith('\n') ? '' : '\n') + text + '\n');
    }

    function show(text) {
        if (runStarting) {
            text = text.replace(/^\n+/, '');
            runStarting = text === '';
        }
        if (text === '') {
            return;
        }
        if (!started) {
            started = true;
            loading.hidden = true;
            performance.mark('first-text');
        }
        append(document.createTextNode(text));
        transcript.push(text);
    }

    function showPlace(text) {
        place.textContent = text;
    }

    // Recall starts again from the newest command.
    function recallFromNewest() {
        recalled = commands.length;
        draft = '';
    }

    function remember(command) {
        if (command.trim() !== '' && command !== commands[commands.length - 1]) {
            commands.push(command);
        }
        recallFromNewest();
    }

    async function readLine(reading) {
        showButton(proceed, reading === Reading.CONTINUE);
        const line = pending.length > 0 ? pending.shift()
                                        : await new Promise((resolve) => { deliverLine = resolve; });
        showButton(proceed, false);
        // Echoed where a terminal shows it: after the prompt, when the game reads it.
        appendSpan('typed', line + '\n');
        transcript.push(line + '\n');
        if (reading === Reading.COMMAND) {
            remember(line);
        } else if (reading === Reading.LOAD_NAME && line.trim() !== '' &&
                   storage.list().length === 0) {
            notice('In questo browser non ci sono partite salvate: ogni browser ha le sue. ' +
                   "Per portarne una qui, scaricala dall'altro e aggiungila da \"Partite\".");
        }
        return line;
    }

    // A line typed, pasted or tapped: to the game's read if it is waiting, else kept for the
    // next one.
    function submit(line) {
        if (startRun) {
            beginNewRun();
        } else if (deliverLine) {
            const resolve = deliverLine;
            deliverLine = null;
            resolve(line);
        } else {
            pending.push(line);
        }
    }

    function awaitNewRun() {
        pending.length = 0;
        notice('La partita è finita. Per giocare di nuovo premi Invio ' +
               'o il pulsante «Gioca di nuovo».');
        showButton(again, true);
        return new Promise((resolve) => { startRun = resolve; });
    }

    function beginNewRun() {
        const resolve = startRun;
        startRun = null;
        showButton(again, false);
        runStarting = true;
        showPlace('');
        field.focus();
        resolve();
    }

    function fail(reason) {
        console.error(reason);
        if (failed) {
            return;
        }
        failed = true;
        if (arrived) {
            loading.hidden = true;
            notice('Errore interno: il gioco si è fermato. Ricarica la pagina per ricominciare.');
        } else {
            loading.textContent = "Impossibile scaricare il gioco: controlla la connessione " +
                                  'e ricarica la pagina.';
        }
    }

    // Offers `contents` to the player as a file named `name`.
    function download(name, contents) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([contents], {type: 'text/plain'}));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    // A saved game travels as a file of its name with this ending, which comes off again when
    // it is added to another browser's games.
    const SAVE_FILE_ENDING = '.bitmancer';

    // The saved games of this browser, newest first, each with its time and buttons.
    function listSaves() {
        const saves = storage.list();
        saveList.replaceChildren(...saves.map((save) => {
            const item = document.createElement('li');
            const name = document.createElement('span');
            name.className = 'save-name';
            name.textContent = save.name;
            const time = document.createElement('time');
            time.dateTime = save.time.toISOString();
            time.textContent = save.time.toLocaleString('it-IT', {dateStyle: 'short',
                                                                  timeStyle: 'short'});
            const fetchButton = document.createElement('button');
            fetchButton.type = 'button';
            fetchButton.textContent = 'Scarica';
            fetchButton.setAttribute('aria-label', 'Scarica ' + save.name);
            fetchButton.addEventListener('click', () => {
                download(save.name + SAVE_FILE_ENDING, storage.contents(save.name));
            });
            const deleteButton = document.createElement('button');
            deleteButton.type = 'button';
            deleteButton.textContent = 'Elimina';
            deleteButton.setAttribute('aria-label', 'Elimina ' + save.name);
            deleteButton.addEventListener('click', () => {
                if (window.confirm('Eliminare la partita "' + save.name + '"?')) {
                    storage.remove(save.name);
                }
            });
            item.append(name, ' ', time, ' ', fetchButton, ' ', deleteButton);
            return item;
        }));
        noSaves.hidden = saves.length > 0;
    }

    // The name a file added from disk takes among the saved games: its own, less the ending
    // that downloads give and anything the game would not take, made unique.
    function nameForFile(fileName) {
        let name = fileName.endsWith(SAVE_FILE_ENDING)
            ? fileName.slice(0, -SAVE_FILE_ENDING.length) : fileName;
        name = name.replace(/[\x00-\x1f\x7f/]/g, '').replace(/^[\s.]+/, '').trim() || 'partita';
        let unique = name;
        for (let copy = 2; storage.exists(unique); ++copy) {
            unique = name + ' (' + copy + ')';
        }
        return unique;
    }

    // The panel opens above the scrollback; the game waits for its line meanwhile.
    function toggleSaves() {
        const open = savesPanel.hidden;
        savesPanel.hidden = !open;
        savesButton.setAttribute('aria-expanded', String(open));
        if (open) {
            listSaves();
        }
    }

    // Lines pasted at once are read one by one, as a terminal reads them; the last stays in
    // the field, unsent, like a line typed but not yet entered.
    function paste(text) {
        const lines = text.replace(/\r\n?/g, '\n').split('\n');
        const before = field.value.slice(0, field.selectionStart ?? field.value.length);
        const after = field.value.slice(field.selectionEnd ?? field.value.length);
        lines[0] = before + lines[0];
        const last = lines.pop();
        lines.forEach(submit);
        recallFromNewest();
        field.value = last + after;
        field.setSelectionRange(last.length, last.length);
        field.focus();
    }

    // Reads the program as it arrives, to show how much has come, and compiles it meanwhile.
    Module.instantiateWasm = (imports, receive) => {
        const total = Number(progress.max);
        fetch('bitmancer.wasm', {credentials: 'same-origin'})
            .then((response) => {
                if (!response.ok) {
                    throw new Error('bitmancer.wasm: ' + response.status);
                }
                let received = 0;
                const counted = response.body.pipeThrough(new TransformStream({
                    transform(chunk, controller) {
                        received += chunk.length;
                        progress.value = Math.min(received, total);
                        controller.enqueue(chunk);
                    },
                }));
                return WebAssembly.instantiateStreaming(
                    new Response(counted, {headers: {'Content-Type': 'application/wasm'}}),
                    imports);
            })
            .then((result) => {
                arrived = true;
                receive(result.instance);
            })
            .catch(fail);
        return {};
    };

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const line = field.value;
        field.value = '';
        recallFromNewest();
        submit(line);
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

    // Typing anywhere goes to the field, but for the space that presses a focused control.
    document.addEventListener('keydown', (event) => {
        if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey &&
            !event.isComposing && event.target !== field &&
            !(event.key === ' ' && event.target.closest('button, input, a[href]'))) {
            // Focused now, the field receives the character of this very key.
            field.focus();
        }
    });

    document.addEventListener('paste', (event) => {
        const text = event.clipboardData.getData('text/plain');
        if (event.target !== field || /[\r\n]/.test(text)) {
            event.preventDefault();
            paste(text);
        }
    });

    proceed.addEventListener('click', () => submit(''));

    again.addEventListener('click', () => {
        if (startRun) {
            beginNewRun();
        }
    });

    savesButton.addEventListener('click', toggleSaves);

    addSave.addEventListener('change', async () => {
        for (const file of addSave.files) {
            await storage.add(nameForFile(file.name), new Uint8Array(await file.arrayBuffer()));
        }
        addSave.value = '';
    });

    document.getElementById('transcript').addEventListener('click', () => {
        download('bitmancer-trascrizione.txt', transcript.join(''));
    });

    scrollback.addEventListener('scroll', () => {
        atNewest = scrollback.scrollTop === scrolledTo ||
                   scrollback.scrollTop + scrollback.clientHeight >= scrollback.scrollHeight - 2;
    });
    new ResizeObserver(() => {
        if (atNewest) {
            showNewest();
        }
    }).observe(scrollback);

    // A click in the scrollback returns to the field, unless it selected text to copy.
    scrollback.addEventListener('click', () => {
        if (String(window.getSelection()) === '') {
            field.focus();
        }
    });

    // Runs while the program is still being compiled. The first text is shown without waiting
    // for the saved games, which can take a while when the browser first creates the database.
    Module.preInit = [function () {
        storage.start(() => {
            if (!savesPanel.hidden) {
                listSaves();
            }
        }, () => {
            const lost = "Questo browser non conserva le partite: quelle salvate restano " +
                         "solo finche' la pagina e' aperta.";
            savesWhere.textContent = lost;
            notice(lost);
        });
    }];
    Module.onAbort = fail;

    // The files of the page are kept by the browser for playing offline. A new version takes
    // over at once; this page goes on with the files it has.
    if ('serviceWorker' in navigator) {
        const hadVersion = navigator.serviceWorker.controller !== null;
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').catch(() => {});
        });
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (hadVersion) {
                notice("C'e' una nuova versione del gioco: ricarica la pagina per giocarla. " +
                       'La partita in corso riprende da dove sei.');
            }
        });
    }

    return {
        show,
        showPlace,
        readLine,
        savedGamesLoaded: () => storage.loaded(),
        // A game the player saved is in the storage before the reply says so; the game kept
        // at every turn goes there meanwhile.
        storeSavedGames: () => {
            const awaited = storage.savesUnstored();
            const stored = storage.store();
            return awaited ? stored : undefined;
        },
        awaitNewRun,
        fail,
    };
})();
