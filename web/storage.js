// The saved games kept in the browser. While the page runs they are the files of one folder of
// the program's memory; each file is also a record of its own in IndexedDB, written or deleted
// only when this tab changed that file, so that tabs saving at the same moment never undo each
// other's saves. The database and its records are laid out as earlier versions of the page
// laid them out, so the games they saved are still there.
// The build puts this ahead of the generated code, and of page.js, which uses Module.storage.
Module.storage = (function () {
    const FOLDER = '/partite';
    const DATABASE = FOLDER;
    const DATABASE_VERSION = 21;
    const RECORDS = 'FILE_DATA';

    let database = null;  // null while the saved games last only as long as the page
    // For each file of the folder whose record this tab has written or read: its stamp then
    // (see stamp) and the time the record holds.
    const known = new Map();
    let queue = Promise.resolve();  // every copy between the folder and the database, in turn
    let loaded = null;  // settles once the database's games are in the folder
    let onChange = () => {};
    let onRefused = () => {};
    // The game's other tabs in this browser, told whenever this one has stored something.
    const otherTabs = typeof BroadcastChannel === 'function'
        ? new BroadcastChannel('bitmancer' + FOLDER) : null;

    function settled(request) {
        return new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    }

    function completed(transaction) {
        return new Promise((resolve, reject) => {
            transaction.oncomplete = () => resolve();
            transaction.onerror = transaction.onabort = () => reject(transaction.error);
        });
    }

    function inTurn(task) {
        const done = queue.then(task);
        queue = done.catch(() => {});
        return done;
    }

    // The game replaces a file by renaming a new one over it, so each version of a file is a
    // new node: its number tells a change apart even within one millisecond.
    function stamp(path) {
        const status = FS.stat(path);
        return status.ino + ':' + status.size + ':' + status.mtime.getTime();
    }

    function files() {
        return FS.readdir(FOLDER)
            .filter((name) => name !== '.' && name !== '..')
            .map((name) => FOLDER + '/' + name)
            .filter((path) => FS.isFile(FS.stat(path).mode));
    }

    function changed(path) {
        const record = known.get(path);
        return !record || record.stamp !== stamp(path);
    }

    function refuse(error) {
        if (database) {
            database = null;
            onRefused(error);
        }
    }

    function open() {
        return new Promise((resolve, reject) => {
            const request = indexedDB.open(DATABASE, DATABASE_VERSION);
            request.onupgradeneeded = () => {
                request.result.createObjectStore(RECORDS)
                    .createIndex('timestamp', 'timestamp', {unique: false});
            };
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    }

    // Writes the database's games into the folder: those new or changed elsewhere are taken,
    // and those deleted elsewhere are deleted, except any this tab changed and has yet to store.
    async function takeStored() {
        const records = database.transaction(RECORDS).objectStore(RECORDS);
        const [paths, values] = await Promise.all([settled(records.getAllKeys()),
                                                   settled(records.getAll())]);
        const present = new Set();
        paths.forEach((path, index) => {
            const record = values[index];
            // The database also holds a record of the folder itself.
            if (typeof path !== 'string' || !path.startsWith(FOLDER + '/') ||
                !FS.isFile(record.mode)) {
                return;
            }
            present.add(path);
            const time = record.timestamp.getTime();
            const mine = known.get(path);
            const here = FS.analyzePath(path).exists;
            if ((mine && mine.time === time) || (here && (!mine || changed(path)))) {
                return;
            }
            FS.writeFile(path, record.contents);
            FS.utime(path, time, time);
            known.set(path, {stamp: stamp(path), time});
        });
        for (const path of [...known.keys()]) {
            if (!present.has(path)) {
                if (FS.analyzePath(path).exists && !changed(path)) {
                    FS.unlink(path);
                }
                known.delete(path);
            }
        }
        onChange();
    }

    // Writes the folder's changes since they were last stored into the database.
    async function storeChanges() {
        const now = files();
        const writes = now.filter(changed).map((path) => {
            const status = FS.stat(path);
            return {path, stamp: stamp(path), time: status.mtime.getTime(), mode: status.mode,
                    contents: FS.readFile(path)};
        });
        const removals = [...known.keys()].filter((path) => !now.includes(path));
        if (writes.length === 0 && removals.length === 0) {
            return;
        }
        const transaction = database.transaction(RECORDS, 'readwrite');
        const records = transaction.objectStore(RECORDS);
        for (const write of writes) {
            records.put({timestamp: new Date(write.time), mode: write.mode,
                         contents: write.contents}, write.path);
        }
        for (const path of removals) {
            records.delete(path);
        }
        await completed(transaction);
        for (const write of writes) {
            known.set(write.path, {stamp: write.stamp, time: write.time});
        }
        for (const path of removals) {
            known.delete(path);
        }
        if (otherTabs) {
            otherTabs.postMessage('stored');
        }
        onChange();
    }

    function store() {
        return inTurn(() => (database ? storeChanges().catch(refuse) : onChange()));
    }

    // Brings in what other tabs have stored, after storing this tab's own changes.
    function refresh() {
        return inTurn(async () => {
            if (database) {
                await storeChanges().then(takeStored).catch(refuse);
            }
        });
    }

    function hidden(name) {
        return name.startsWith('.');
    }

    function pathOf(name) {
        return FOLDER + '/' + name;
    }

    // The runtime's file system leaves a file replaced by a rename in its table of names, where
    // it is found again once the file that replaced it is deleted: a game saved twice and then
    // deleted would come back. The replaced file is dropped from the table here.
    function dropReplacedFiles() {
        const rename = FS.rename;
        FS.rename = (from, to) => {
            const replaced = FS.analyzePath(to).object;
            rename(from, to);
            if (replaced && replaced !== FS.analyzePath(to).object) {
                FS.hashRemoveNode(replaced);
            }
        };
    }

    // Makes the folder the program's current directory and begins to fill it from the
    // database; call before the program runs.
    function start(changes, refused) {
        onChange = changes;
        onRefused = refused;
        dropReplacedFiles();
        FS.mkdir(FOLDER);
        FS.chdir(FOLDER);
        loaded = inTurn(async () => {
            try {
                database = await open();
            } catch (error) {
                onRefused(error);
                return;
            }
            await takeStored().catch(refuse);
        });
        if (otherTabs) {
            otherTabs.onmessage = refresh;
        }
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible') {
                refresh();
            } else {
                store();
            }
        });
        window.addEventListener('pagehide', store);
    }

    return {
        start,
        loaded: () => loaded,
        lasting: () => database !== null,
        store,
        // Whether a game the player saved has yet to reach the database.
        savesUnstored: () => database !== null &&
            files().some((path) => !hidden(path.slice(FOLDER.length + 1)) && changed(path)),
        // The player's saved games, newest first, each with its name and time.
        list: () => files()
            .map((path) => ({name: path.slice(FOLDER.length + 1), time: FS.stat(path).mtime}))
            .filter((save) => !hidden(save.name))
            .sort((a, b) => b.time - a.time || (a.name < b.name ? -1 : 1)),
        contents: (name) => FS.readFile(pathOf(name)),
        exists: (name) => FS.analyzePath(pathOf(name)).exists,
        remove: (name) => {
            FS.unlink(pathOf(name));
            return store();
        },
        add: (name, contents) => {
            FS.writeFile(pathOf(name), contents);
            return store();
        },
    };
})();
