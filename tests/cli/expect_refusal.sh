#!/bin/sh
# Runs velsora-cli on bad input and passes when it refuses within a few seconds: exit code 2 (no
# signal, no hang) and stderr holding the expected words. An argument FIFO is replaced by a fresh
# named pipe nobody writes to.
# Usage: expect_refusal.sh WORDS CLI ARGS...
set -u
words=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cli=$1
shift
for arg in "$@"; do
  if [ "$arg" = FIFO ]; then
    mkfifo "$scratch/pipe"
    arg="$scratch/pipe"
  fi
  set -- "$@" "$arg"
  shift
done
timeout 5 "$cli" "$@" >"$scratch/out" 2>"$scratch/err"
code=$?
cat "$scratch/err"
if [ "$code" -ne 2 ]; then
  echo "expected exit code 2, got $code" >&2
  exit 1
fi
if ! grep -qF -- "$words" "$scratch/err"; then
  echo "expected \"$words\" on stderr" >&2
  exit 1
fi
