#!/usr/bin/env bash
# Checks that static libraries call none of the C runtime's sin, cos, tan, atan2, pow or rand (nor
# the variants a compiler may turn them into): C runtimes differ in the last bits of these, and the
# stage runtime must compute the same bits in every build. sqrt is allowed (IEEE 754 rounds it
# correctly).
#   check-no-crt-math.sh <nm> <library>...
set -u
nm=$1
shift
pattern='^_?(__imp_)?_?(sin|cos|tan|atan|atan2|pow|rand|srand|sincos|sinf|cosf|tanf|atan2f|powf|sinl|cosl|tanl|atan2l|powl|exp|log|exp2|log2|log10)$'
status=0
for lib in "$@"; do
  if ! symbols=$("$nm" -u "$lib" 2>/dev/null); then
    echo "cannot read $lib with $nm"
    status=1
    continue
  fi
  if [ -z "$symbols" ]; then
    echo "no undefined symbols read from $lib"
    status=1
    continue
  fi
  found=$(printf '%s\n' "$symbols" | awk '{print $NF}' | grep -E "$pattern" | sort -u)
  if [ -n "$found" ]; then
    echo "$lib calls the C runtime's:"
    printf '  %s\n' $found
    status=1
  fi
done
exit $status
