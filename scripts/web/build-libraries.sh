#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's own sources, with Emscripten, into one prefix:
#   build-libraries.sh WORK_FOLDER
# WORK_FOLDER/sources holds the unpacked Debian sources, WORK_FOLDER/libraries one build folder each, and
# WORK_FOLDER/prefix the result (headers, static libraries, CMake package files). A library is built once:
# its stamp in the prefix keeps it, until this recipe (this script and the files it reads) changes, which
# builds them all afresh. Emscripten's own ports download their sources, which cannot work here.
set -euo pipefail

WORK="$(mkdir -p "$1" && cd "$1" && pwd)"
SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SOURCES="$WORK/sources"
BUILDS="$WORK/libraries"
PREFIX="$WORK/prefix"
STAMPS="$PREFIX/stamps"
JOBS="$(nproc)"
RECIPE="$(cat "$SCRIPTS/build-libraries.sh" "$SCRIPTS/sdl2-sources.txt" "$SCRIPTS"/SDL2Config*.cmake.in \
    "$SCRIPTS/freetype-modules.h" | sha256sum)"
if [ "$(cat "$STAMPS/recipe" 2>/dev/null)" != "$RECIPE" ]; then
    rm -rf "$PREFIX" "$BUILDS"
fi
mkdir -p "$SOURCES" "$BUILDS" "$STAMPS"
echo "$RECIPE" >"$STAMPS/recipe"

# Debian's emcc runs its JavaScript tools with Node and needs Debian's Node modules (acorn).
export NODE_PATH=/usr/share/nodejs

# Debian source package name for each library, as apt-get source takes it.
declare -A DEBIAN_SOURCE=([sdl2]=libsdl2 [freetype]=freetype [sdl2-ttf]=libsdl2-ttf
    [sdl2-image]=libsdl2-image [sdl2-mixer]=libsdl2-mixer [sqlite]=sqlite3 [json]=nlohmann-json3)

# apt-get with a private source list and state under WORK: the system's Debian archives (addresses with a
# /debian path) as deb-src entries, so that nothing of the machine's own apt set-up changes.
private_apt() {
    local apt="$WORK/apt"
    if [ ! -d "$apt/lists" ]; then
        mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
        local list
        for list in /etc/apt/sources.list.d/*.sources; do
            if [ -f "$list" ] && grep -q '^URIs:.*/debian' "$list"; then
                sed 's/^Types: deb$/Types: deb-src/' "$list" >"$apt/sources.list.d/$(basename "$list")"
            fi
        done
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            if [ -f "$list" ]; then
                sed -n 's|^deb \(.*/debian.*\)|deb-src \1|p' "$list" >"$apt/sources.list.d/$(basename "$list").list"
            fi
        done
    fi
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1 "$@"
}

# Downloads and unpacks every Debian source package once, Debian's patches applied.
fetch_sources() {
    if [ -f "$SOURCES/.complete" ]; then
        return
    fi
    echo "Fetching the libraries' Debian sources into $SOURCES"
    private_apt update >"$WORK/apt-update.log" 2>&1 || {
        cat "$WORK/apt-update.log" >&2
        return 1
    }
    (cd "$SOURCES" && private_apt source --download-only "${DEBIAN_SOURCE[@]}" >"$WORK/apt-source.log" 2>&1) || {
        cat "$WORK/apt-source.log" >&2
        return 1
    }
    local dsc
    for dsc in "$SOURCES"/*.dsc; do
        (cd "$SOURCES" && dpkg-source --no-check -x --skip-debianization "$dsc" >/dev/null)
    done
    touch "$SOURCES/.complete"
}

# The unpacked source folder of a library.
source_of() {
    local folders=("$SOURCES/${DEBIAN_SOURCE[$1]}"-[0-9]*/)
    echo "${folders[0]%/}"
}

# emcmake cmake for a library whose own CMake build is used, installing into the prefix. These libraries
# run when the game loads, decodes or saves something, not in its frames, so they are optimised for size.
cmake_library() {
    local name="$1"
    shift
    emcmake cmake -S "$(source_of "$name")" -B "$BUILDS/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$BUILDS/$name.configure.log" 2>&1 || {
        cat "$BUILDS/$name.configure.log" >&2
        return 1
    }
    cmake --build "$BUILDS/$name" --target install >"$BUILDS/$name.build.log" 2>&1 || {
        cat "$BUILDS/$name.build.log" >&2
        return 1
    }
}

# SDL's own CMake takes minutes to configure for Emscripten; the file list of Emscripten's SDL2 port
# (sdl2-sources.txt) against the shipped SDL_config_emscripten.h compiles in seconds. SDL draws every frame:
# its renderers are optimised for speed, the rest for size. It converts no YUV pictures and no run-length
# encoded surfaces for the game, so those are left out.
build_sdl2() {
    local source
    source="$(source_of sdl2)"
    local objects="$BUILDS/sdl2"
    mkdir -p "$objects"
    grep -v -e '^#' -e '^$' "$SCRIPTS/sdl2-sources.txt" |
        xargs -P "$JOBS" -I{} sh -c 'case "$1" in render/*) level=-O2 ;; *) level=-Os ;; esac
            mkdir -p "$(dirname "$2/$1")" &&
            emcc -c $level -w -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -I"$3/include" "$3/src/$1" -o "$2/$1.o"' \
            _ {} "$objects" "$source"
    rm -f "$PREFIX/lib/libSDL2.a"
    mkdir -p "$PREFIX/lib" "$PREFIX/include/SDL2" "$PREFIX/lib/cmake/SDL2"
    find "$objects" -name '*.o' -print0 | sort -z | xargs -0 emar rcs "$PREFIX/lib/libSDL2.a"
    cp "$source"/include/*.h "$PREFIX/include/SDL2/"
    local version
    version="$(sed -n 's/^#define SDL_\(MAJOR\|MINOR\|PATCHLEVEL\)[A-Z_]* *\([0-9]*\)/\2/p' \
        "$source/include/SDL_version.h" | paste -sd.)"
    sed "s|@PREFIX@|$PREFIX|g" "$SCRIPTS/SDL2Config.cmake.in" >"$PREFIX/lib/cmake/SDL2/SDL2Config.cmake"
    sed "s|@VERSION@|$version|g" "$SCRIPTS/SDL2ConfigVersion.cmake.in" \
        >"$PREFIX/lib/cmake/SDL2/SDL2ConfigVersion.cmake"
}

# Only the modules of freetype-modules.h, which replaces the source's own list, and none of the options that
# serve other kinds of font than the game's one TrueType outline font: compressed, Mac, incremental, SVG,
# colour, bitmap and variable fonts, and glyph names.
FREETYPE_OPTIONS_LEFT_OUT=(FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_POSTSCRIPT_NAMES
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK
    FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT
    TT_CONFIG_OPTION_BDF)
build_freetype() {
    local source
    source="$(source_of freetype)"
    cp "$SCRIPTS/freetype-modules.h" "$source/include/freetype/config/ftmodule.h"
    local option
    for option in "${FREETYPE_OPTIONS_LEFT_OUT[@]}"; do
        sed -i "s|^#define $option\$|/* #undef $option */|" "$source/include/freetype/config/ftoption.h"
    done
    cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    cmake_library sdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# PNG and JPEG (the players' own images) through the bundled stb loader, PNG saved by miniz: no libpng or
# libjpeg.
build_sdl2_image() {
    cmake_library sdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
        -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

# Ogg Vorbis through the bundled stb_vorbis, and WAV.
build_sdl2_mixer() {
    cmake_library sdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

# The amalgamation is generated from Debian's source on the host (it needs tclsh), then compiled with
# emcc, for size, as the store runs a few statements per save. The browser runs the game on one thread and
# loads no extensions; the store uses none of the features left out below (the JSON and date functions,
# shared cache, progress and trace callbacks, the authoriser, incremental blob access, UTF-16 calls,
# declared column types, the deprecated and table-to-text calls, statement completion, memory
# statistics), none of which changes SQLite's grammar, so they can be left out of the amalgamation.
build_sqlite() {
    local source
    source="$(source_of sqlite)"
    local build="$BUILDS/sqlite"
    mkdir -p "$build"
    if [ ! -f "$build/sqlite3.c" ]; then
        (cd "$build" && "$source/configure" >configure.log 2>&1 && make sqlite3.c >amalgamation.log 2>&1) || {
            cat "$build"/*.log >&2
            return 1
        }
    fi
    emcc -c -Os -w -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON \
        -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_UTF16 \
        -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_DECLTYPE \
        -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_COMPLETE -DSQLITE_DEFAULT_MEMSTATUS=0 \
        "$build/sqlite3.c" -o "$build/sqlite3.o"
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    rm -f "$PREFIX/lib/libsqlite3.a"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$PREFIX/include/"
}

build_json() {
    cmake_library json -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# build NAME FUNCTION: runs FUNCTION unless NAME's stamp is there, and reports the time it took.
build() {
    local name="$1" function="$2"
    if [ -f "$STAMPS/$name" ]; then
        return
    fi
    local start=$SECONDS
    "$function"
    touch "$STAMPS/$name"
    echo "Built $name for the web in $((SECONDS - start)) s"
}

fetch_sources
build sdl2 build_sdl2
build freetype build_freetype
build sdl2-ttf build_sdl2_ttf
build sdl2-image build_sdl2_image
build sdl2-mixer build_sdl2_mixer
build sqlite build_sqlite
build json build_json
