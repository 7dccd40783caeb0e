#!/bin/sh
# Builds the command-line program and runs it on its built-in sample data.
set -e
cd "$(dirname "$0")/.."
./scripts/build.sh
UIPROTO="${BUILD_DIR:-build}/uiproto"
echo "== registered prototypes"
"$UIPROTO" list
echo "== client_ext.ui.invisible"
"$UIPROTO" dump client_ext.ui.invisible
