#!/usr/bin/env bash
# Writes the seed corpora of the world-model fuzzers from sessions of the world-model test world
# (tests/ModelTestWorld.h): each session as typed, for model_fuzzer, and real saved games made
# by piping sessions into the test world's program, for model_savefile_fuzzer. Run it again
# whenever the test world changes, since an old saved game no longer fits.
# Usage: make_model_seeds.sh <model_world executable> (default build-fuzz/fuzz/model_world)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-fuzz/fuzz/model_world}")
mkdir -p fuzz/corpus/model fuzz/corpus/model_savefile
sessions=$(realpath fuzz/corpus/model)
corpus=$(realpath fuzz/corpus/model_savefile)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. fuzz/saved_game_seeds.sh

# Every session begins after the menu's new game, which model_fuzzer types itself.
# The cabinet opened with the gold key from the table, and what was in it taken.
cabinet_open=$'e\nprendi la chiave\napri l\'armadietto con la chiave\nprendi la moneta\n'
cabinet_open+=$'prendi la lettera\n'
lamp_lit=$cabinet_open$'prendi la lampada\naccendi la lampada\n'
# The iron door unlocked and opened, and the cellar lit by the lamp carried in.
door_open=$lamp_lit$'o\nprendi la chiave di ferro\napri la porta con la chiave di ferro\nn\n'
# The portrait moved, which opens a way from the study north into the cellar, and that way taken.
passage=$lamp_lit$'sposta il ritratto\nn\n'
# Things in and on things, a holder in a holder among them.
things_held=$door_open$'metti la moneta nella cassetta\nprendi la cassetta\ns\ne\n'
things_held+=$'metti la cassetta sul tavolo\nmetti la lettera nell\'armadietto\n'
things_held+=$'metti la chiave d\'oro nella cassetta\nguarda sul tavolo\n'
things_held+=$'chiudi l\'armadietto con la chiave di ferro\nchiudi l\'armadietto\n'

# Writes `input` as the session `name`.
session() {
    printf '%s' "$2" >"$sessions/$1"
}

session cabinet-open "$cabinet_open"
session lamp-lit "$lamp_lit"
session door-open "$door_open"
session things-held "$things_held"
# The door locked on the cellar's side, the passage taken back and opened again, the portrait
# taken.
session passage "$passage"$'guarda\ns\napri la porta\nannulla\nannulla\nannulla\nn\nsposta il quadro\n'\
$'n\nannulla\nprendi il ritratto\nsposta il ritratto\n'
# Names of shared words: the question, answered by a word, by words in any order, by a word
# that singles out none, by a command of its own and by a blank line.
session which-one "$lamp_lit"$'o\nguarda la chiave\noro\nguarda chiave\nferro chiave\n'\
$'guarda ferro\nporta\nguarda ferro\nchiave\nferro\nguarda la chiave\nn\nguarda chiave\n\n'\
$'prendi chiave\nlascia chiave\ndi ferro\nprendi oro chiave\nesamina la chiave dorata\n'\
$'prendi chiave\napri porta con chiave\nferro\nn\nspegni lanterna\naccendi lanterna\n'\
$'guarda la scatola\nfiammiferi\nprendi scatola\nscatola\nprendi scatola\nlegno\nprendila\n'\
$'lascia la scatola\nprendi la scatola\noro\nguarda la scatola\nannulla\n'
# Darkness: the cellar unlit, with nothing in it in reach, then lit, then put out again.
session darkness "$door_open"$'spegni la lampada\nguarda\nprendi i fiammiferi\nprendi tutto\n'\
$'i\nguarda nella cassetta\nlascia la lampada\nprendi la lampada\nlascia tutto\naccendi lampada\n'\
$'prendi tutto\nlascia la lampada\ns\nn\ns\nchiudi la porta\nn\n'
# Every verb of the model, wrongly used as well.
session verbs $'apri\nchiudi\nsblocca\nblocca\nmetti\ntogli\naccendi\nspegni\nsblocca la porta\n'\
$'blocca la porta\napri la porta\nchiudi la porta\nsblocca la porta con la porta\n'\
$'apri la porta con la chiave\nprendi la porta\ne\nprendi il ritratto\nprendi la finestra\n'\
$'guarda la finestra\nguarda dalla finestra\nprendi il tavolo\nmetti il tavolo nell\'armadietto\n'\
$'togli la chiave\ntogli la chiave dal tavolo\nestrai la moneta dall\'armadietto\n'\
$'metti la chiave\nmetti la chiave nella chiave\nmetti la chiave sul tavolo\n'\
$'prendi la chiave dall\'armadietto\nprendi la chiave dal tavolo\nsblocca l\'armadietto\n'\
$'sblocca l\'armadietto con la lampada\nsblocca l\'armadietto con la chiave\n'\
$'blocca l\'armadietto con la chiave\napri l\'armadietto\nchiudi l\'armadietto con la lampada\n'\
$'accendi il ritratto\nspegni la lampada\naccendi la lampada\naccendi la lampada\n'\
$'guarda nel tavolo\nguarda dentro l\'armadietto\ninfila la lampada nell\'armadietto\n'\
$'posa la lettera sul tavolo\nlascia la moneta sul tavolo\nappoggia la lampada sul tavolo\n'\
$'riponi la chiave nell\'armadietto\nrimuovi la lettera\nprendi tutto\nlascia tutto\n'
# Several commands a line, pronouns, repeating, mending, taking back, restarting and quitting.
session lines-and-undo $'e. prendi la chiave poi apri l\'armadietto con la chiave, prendi la '\
$'moneta\nannulla\nannulla\nancora\nprendila\nlasciala\nprendi la lampda\noops lampada\n'\
$'accendila\nannulla\nannulla\nannulla\nannulla\nprendi tutto\nannulla\nricomincia\nn\n'\
$'ricomincia\ns\n1\nn\nfine\nn\ne\nfine\ns\n'
# Saving and loading in play, over the things that are no saved game as well.
session saves "$lamp_lit"$'salva\npartita\nspegni la lampada\nmetti la lampada nell\'armadietto\n'\
$'carica\npartita\ni\nannulla\nsalva\npartita\nno\nsalva\ntubo\nsalva\ncartella\ncarica\nzero\n'\
$'carica\ncartella\ncarica\ntubo\ncarica\n\nsalva\n\n'

save new-game $'1\n'
save cabinet-open $'1\n'"$cabinet_open"
save lamp-lit $'1\n'"$lamp_lit"
save door-open $'1\n'"$door_open"
save things-held $'1\n'"$things_held"
save exits-changed $'1\n'"$passage"
save_variants things-held
