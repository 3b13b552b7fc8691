#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and runs each for a while.
# Not part of the normal build. Usage: fuzz/build.sh [seconds per target, default 120;
# 0 builds and seeds without running]
#
# LIBPLIST_SRC may name an unpacked libplist source tree (Debian: `apt-get source
# libplist`, which needs a deb-src line); libplist is then built from it with the same
# instrumentation, so coverage reaches into the parser. Without it the system library is
# linked and only our side of the boundary is instrumented.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../src"
out="$here/../build/fuzz"
secs=${1:-120}
mkdir -p "$out"
sanitize="-fsanitize=fuzzer,address,undefined"
flags="-g -O1 -std=c++20 -fPIC $sanitize -I$src $(pkg-config --cflags Qt6Core gio-unix-2.0)"
qtlibs="$(pkg-config --libs Qt6Core gio-unix-2.0)"

if [ -n "${LIBPLIST_SRC:-}" ]; then
  plist_obj="$out/libplist"
  mkdir -p "$plist_obj"
  for f in libcnary/node.c libcnary/node_list.c src/base64.c src/bplist.c src/bytearray.c \
           src/hashtable.c src/plist.c src/ptrarray.c src/time64.c src/xplist.c; do
    clang -g -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -DHAVE_MEMMEM \
      -I"$LIBPLIST_SRC/include" -I"$LIBPLIST_SRC/src" -I"$LIBPLIST_SRC/libcnary/include" \
      -c "$LIBPLIST_SRC/$f" -o "$plist_obj/$(basename "$f" .c).o"
  done
  plist_cflags="-I$LIBPLIST_SRC/include"
  plist_libs="$plist_obj/*.o"
else
  plist_cflags="$(pkg-config --cflags libplist-2.0)"
  plist_libs="$(pkg-config --libs libplist-2.0)"
fi

d="$src/velmora/discovery"
clang++ $flags "$here/DesktopEntryFuzzer.cpp" "$d/DesktopEntryReader.cpp" "$d/StoreCategory.cpp" $qtlibs -o "$out/desktop_entry_fuzzer"
clang++ $flags $plist_cflags "$here/AppBundleFuzzer.cpp" "$d/AppBundleReader.cpp" "$d/PlistGuard.cpp" "$d/DesktopEntryReader.cpp" "$d/StoreCategory.cpp" $plist_libs $qtlibs -o "$out/app_bundle_fuzzer"
clang++ $flags $plist_cflags "$here/PlistGuardFuzzer.cpp" "$d/PlistGuard.cpp" $plist_libs $qtlibs -o "$out/plist_guard_fuzzer"

# The crafted plists (deep, cyclic, exploding) are generated, not kept in the tree.
python3 "$here/make_plist_seeds.py" "$out/seeds-plist"

for t in desktop_entry app_bundle plist_guard; do
  mkdir -p "$out/corpus-$t"
  cp "$here/corpus/$t"/* "$out/corpus-$t/" 2>/dev/null || true
  case $t in app_bundle|plist_guard) cp "$out/seeds-plist"/* "$out/corpus-$t/" ;; esac
  [ "$secs" = 0 ] && continue
  ( cd "$out" && ASAN_OPTIONS=detect_leaks=0 "./${t}_fuzzer" -max_total_time="$secs" -max_len=65536 \
      -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$out/crash-$t-" "corpus-$t" )
done
