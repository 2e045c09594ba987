#!/bin/sh
# Checks that the programs, as built, look for their libraries only where the system keeps
# them.
# usage: library_path.sh PROGRAM...
set -eu
. "$(dirname "$0")/package_lib.sh"
no_library_path "$@"
echo "no library search path of their own: $*"
