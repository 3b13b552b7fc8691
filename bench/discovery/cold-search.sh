#!/bin/bash
# Cold `velmora search` with and without the discovery index cache, interleaved, on 5,000
# generated desktop entries in private XDG folders; prints CPU time (user+sys) medians.
# usage: bench/discovery/cold-search.sh build/release/src/velmora/app/velmora [rounds]
BIN=$1; ROUNDS=${2:-7}
R=$(mktemp -d /tmp/velmora-cold.XXXX)
export HOME=$R/home XDG_DATA_HOME=$R/home/.local/share XDG_CONFIG_HOME=$R/home/.config XDG_CACHE_HOME=$R/home/.cache XDG_DATA_DIRS=$R/usr/share XDG_RUNTIME_DIR=$R/run QT_QPA_PLATFORM=offscreen
mkdir -p $HOME $XDG_RUNTIME_DIR $R/usr/share/applications; chmod 700 $XDG_RUNTIME_DIR
cats=("Utility;" "Game;ArcadeGame;" "Office;" "Development;IDE;" "AudioVideo;Video;" "Network;WebBrowser;" "Graphics;" "System;")
for i in $(seq 0 4999); do
  printf '[Desktop Entry]\nType=Application\nName=Application %d\nName[de]=Anwendung %d\nComment=Does thing number %d\nExec=sh -c true %%U\nIcon=app-%d\nTerminal=false\nCategories=%s\nKeywords=one;two;three;\n' $i $i $i $i "${cats[$((i%8))]}" > $R/usr/share/applications/app$i.desktop
done
"$BIN" search "application 42" > /dev/null 2>&1  # fills the store and the cache
t() { /usr/bin/time -f "%U %S" -o $R/tm "$BIN" search "application 42" > /dev/null 2>&1; awk "{printf \"%d\", (\$1+\$2)*1000}" $R/tm; }
with=(); without=()
for r in $(seq $ROUNDS); do
  with+=($(t))
  rm -f $XDG_CACHE_HOME/velmora/index
  without+=($(t))
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "with cache (CPU ms, user+sys): ${with[*]}"; echo "without cache (CPU ms, user+sys): ${without[*]}"
med() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
mw=$(med "${with[@]}"); mo=$(med "${without[@]}")
echo "median with $mw ms, without $mo ms, ratio $(echo "scale=2; $mw/$mo" | bc)"
ls -la $XDG_CACHE_HOME/velmora/
rm -rf $R
