#!/usr/bin/env bash
# Asks this machine's kernel whether it runs 32-bit x86 programs, by starting one: an
# i386 program assembled and linked here (binutils), whose only work is to exit with code 37.
#   exit 0  the kernel ran it: 32-bit programs run here
#   exit 1  the kernel refused it as an unknown format (exec format error) on every one of
#           three tries, or BINOMIAL_32BIT=off asks to treat the machine as such a one
#   exit 2  no clear answer (it started but ended otherwise, or failed in some other way)
#   exit 3  the probe could not be executed at all (permission denied: its folder is on a
#           file system mounted noexec, say): no answer from the kernel
# Only exit 1 means "no 32-bit programs here"; a caller takes 2 and 3 as a failure.
# Prints one line saying which. The probe is made where the build lives, in a folder of its
# own under build-windows-i686/ (or BINOMIAL_KERNEL_PROBE_DIR), not in the temporary
# folder, which a machine may mount noexec.
# Usage: kernel-runs-32bit.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

if [[ ${BINOMIAL_32BIT:-} == off ]]; then
  echo "32-bit programs: treated as not running here (BINOMIAL_32BIT=off)"
  exit 1
fi

parent=${BINOMIAL_KERNEL_PROBE_DIR:-$root/build-windows-i686}
if ! mkdir -p "$parent" || ! work=$(mktemp -d "$parent/kernel-probe.XXXXXX"); then
  echo "32-bit programs: no folder for the probe in $parent" >&2
  exit 2
fi
trap 'rm -rf "$work"' EXIT
probe=$work/exit37
# shellcheck disable=SC2016 # $1 and $37 are the assembler's immediates
printf '.globl _start\n_start:\n  movl $1, %%eax\n  movl $37, %%ebx\n  int $0x80\n' >"$work/exit37.s"
if ! as --32 -o "$work/exit37.o" "$work/exit37.s" || ! ld -m elf_i386 -o "$probe" "$work/exit37.o"; then
  echo "32-bit programs: no i386 program could be made to ask the kernel (binutils)" >&2
  exit 2
fi

refusals=0
for _ in 1 2 3; do
  code=0
  message=$("$probe" 2>&1) || code=$?
  if [[ $code -eq 37 ]]; then
    echo "32-bit programs: this machine's kernel runs them"
    exit 0
  fi
  # bash answers 126 where execve failed; its message carries the kernel's reason.
  if [[ $code -eq 126 && $message == *"Exec format error"* ]]; then
    refusals=$((refusals + 1))
  elif [[ $code -eq 126 && $message == *"Permission denied"* ]]; then
    echo "32-bit programs: no answer: the probe $probe cannot be executed (\"$message\"; is $parent on a file system mounted noexec?)" >&2
    exit 3
  fi
  sleep 0.2
done
if [[ $refusals -eq 3 ]]; then
  echo "32-bit programs: this machine's kernel does not run them (exec format error)"
  exit 1
fi
echo "32-bit programs: no clear answer from the kernel (last: exit code $code${message:+, \"$message\"})" >&2
exit 2
