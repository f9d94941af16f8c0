#!/bin/sh
# Runs a compiler through ccache. Usage: cached_compile.sh SOURCE_FOLDER COMPILER ARGUMENT...
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
shift

# While the old precompiled header is there, ccache reads it instead of the changed headers and serves it again.
previous=
for argument; do
  case "$previous $argument" in "-o "*.gch) rm -f "$argument" ;; esac
  previous=$argument
done
exec ccache "$@"
