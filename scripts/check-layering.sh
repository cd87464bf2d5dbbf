#!/usr/bin/env bash
# Fails when a folder includes a folder above it. The framework and the game
# import downward only:
#   framework/core <- framework/media <- framework/app <- game/data
#     <- game/level <- game/screens <- game (the program)
# and engine/ sees only the contract headers of the framework; its back ends
# share engine/common and never include each other. Subfolders count as their
# folder. Includes are read from the repository root's paths, so "../" is
# refused.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

layers=(framework/core framework/media framework/app game/data game/level game/screens game)
contract=(framework/core/Hge.h framework/core/Platform.h framework/core/ImageCodec.h)

# Sets `layer` to the number of the layer a path belongs to, its longest
# layer prefix, or -1. No subshells: the loop runs once per include.
layer_of() {
  local i len=0
  layer=-1
  for i in "${!layers[@]}"; do
    if [[ "$1" == "${layers[$i]}"/* && ${#layers[$i]} -gt $len ]]; then
      layer=$i
      len=${#layers[$i]}
    fi
  done
}

# Everything a layer may include, for the messages.
allowed_of() {
  local i out=""
  for ((i = 0; i <= $1; i++)); do out+="${out:+, }${layers[$i]}"; done
  echo "$out"
}

# The first two parts of a path: engine/gl/GlEngine.h -> engine/gl.
two_parts() {
  local tail="${1#*/}"
  parts="${1%%/*}/${tail%%/*}"
}

is_contract() {
  local c
  for c in "${contract[@]}"; do [[ "$1" == "$c" ]] && return 0; done
  return 1
}

errors=0
fail() {
  echo "layering: $1" >&2
  errors=$((errors + 1))
}

while IFS= read -r line; do
  file="${line%%:*}"
  rest="${line#*:}"
  number="${rest%%:*}"
  text="${rest#*:}"
  [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
  included="${BASH_REMATCH[1]}"
  where="$file:$number includes $included"
  if [[ "$included" == *../* ]]; then
    fail "$where: include by the path from the repository root, never with ../"
    continue
  fi
  top="${included%%/*}"
  [[ "$included" == */* ]] || continue  # a system header or one beside the file
  case "$top" in
    framework | game | engine | tools | tests | bench | fuzz) ;;
    *) continue ;;  # a library's header, such as SDL2/SDL.h
  esac

  if [[ "$file" == engine/* ]]; then
    two_parts "$file"
    own="$parts"
    if [[ "$top" == framework ]]; then
      is_contract "$included" ||
        fail "$where: engine/ may include only the contract headers ${contract[*]}"
    elif [[ "$top" == engine ]]; then
      two_parts "$included"
      [[ "$parts" == "$own" || "$parts" == engine/common ]] ||
        fail "$where: $own may include only $own and engine/common"
    else
      fail "$where: engine/ may include only engine/ and the contract headers"
    fi
    continue
  fi

  layer_of "$file"
  from=$layer
  if ((from < 0)); then
    fail "$where: $file is in no known folder; add its folder to scripts/check-layering.sh"
    continue
  fi
  if [[ "$top" != framework && "$top" != game ]]; then
    fail "$where: ${layers[$from]} may include only $(allowed_of "$from")"
    continue
  fi
  layer_of "$included"
  to=$layer
  if ((to < 0)); then
    fail "$where: $included is in no known folder; add its folder to scripts/check-layering.sh"
  elif ((to > from)); then
    fail "$where: ${layers[$from]} may include only $(allowed_of "$from")"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' framework game engine 2>/dev/null || true)

if ((errors > 0)); then
  echo "layering: $errors include(s) against the folder order; folders import downward only" >&2
  exit 1
fi
echo "layering: every include goes downward"
