#!/usr/bin/env bash
# Runs the command given, or exits 77 (skipped) when its program is not installed.
if ! command -v "$1" >/dev/null; then
    echo "$1 is not installed: skipped"
    exit 77
fi
exec "$@"
