#!/bin/sh
# Runs a compile for its errors and warnings only, and leaves an empty object behind for the build to go by.
# Usage: syntax_only.sh [LAUNCHER...] COMPILER ARGUMENT...
previous=
for argument; do
  [ "$previous" != -o ] || object=$argument
  previous=$argument
done
"$@" -fsyntax-only && : >"$object"
