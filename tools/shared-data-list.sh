#!/usr/bin/env bash
# Writes the dynamic list of libtrelis: the global data its objects define, which stays bound by
# name at load time so that executables and the library share one copy of it. Virtual tables and
# type information are left out, so the library binds them at link time, as it does its
# functions: they are constant, and the runtime and the sanitizers compare types by name, so a
# class's copies in an executable and in the library stand for the same type.
# Usage: shared-data-list.sh <list to write> <object or archive>...
set -euo pipefail
list="$1"
shift
{
    echo "{"
    nm --defined-only --extern-only "$@" |
        awk 'NF == 3 && $2 ~ /^[BDRVGSu]$/ && $3 !~ /^_ZT[IVST]/ { print "  " $3 ";" }' | sort -u
    echo "};"
} >"$list"
