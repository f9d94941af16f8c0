#!/bin/sh
# Runs a compiler through ccache. Usage: cached_compile.sh SOURCE_FOLDER COMPILER ARGUMENT...
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
shift

# While the old precompiled header is there, ccache reads it instead of the changed headers and serves it again. And a
# precompiled header is never taken from the cache: it holds the paths of the checkout that made it, and in another
# checkout its headers would be read a second time.
previous=
for argument; do
  case "$previous $argument" in "-o "*.gch) rm -f "$argument" && precompiled=yes ;; esac
  previous=$argument
done
[ -z "${precompiled:-}" ] || exec "$@"
exec ccache "$@"
