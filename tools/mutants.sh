#!/usr/bin/env bash
# Plants small faults in the game, one at a time, and tells which of them no test notices:
#   tools/mutants.sh [LIST] [NAME-PATTERN]
# LIST (default tools/mutants.txt) holds the faults, one block each:
#   == what a player would see when the rule breaks
#   tests: test_glass test_golden          (the test binaries that cover the code)
#   file: src/glass/collection.cpp
#   - exact text, found exactly once in the file
#   + its replacement (an empty "+" line deletes it)
# A text goes on over the lines after it that start with a blank (joined with their line breaks).
# A block may hold several file/-/+ groups (a writer and its reader changed together). Each fault
# goes into a scratch copy of the tree (build/mutants/src), which is built without sanitizers; the
# listed binaries then run in shards on MUTANT_JOBS (default 6) processes under one Xvfb. A fault
# whose text is not found, or that does not build, is reported and not counted. It prints one line a
# fault and at the end the faults that survived; the exit code is the number of survivors (at most
# 100). MUTANT_FROM=REV plants them in the tree of that commit instead (to see what older tests
# caught; faults on code it lacks are not run); MUTANT_DIR sets the scratch folder. A tool for finding weak tests, not part of ./test.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
list="${1:-$here/tools/mutants.txt}"
pattern="${2:-}"
jobs="${MUTANT_JOBS:-6}"
timeout_s="${MUTANT_TIMEOUT:-900}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
export ALSOFT_DRIVERS=null

work="${MUTANT_DIR:-$here/build/mutants}"
copy="$work/src"
build="$copy/build"
mkdir -p "$copy"
find "$copy" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
if [ -n "${MUTANT_FROM:-}" ]; then
  git -C "$here" archive "$MUTANT_FROM" | tar -x -C "$copy"
else
  tar -C "$here" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
fi
cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g0" -DBROVKA_BENCH=OFF \
  >/dev/null

# The faults as records: name, tests, then file/find/replace triples, each field base64 coded
# ("-" for an empty one).
parse() {
  python3 - "$list" "$pattern" <<'EOF'
import base64, sys
path, pattern = sys.argv[1], sys.argv[2]
blocks, cur, last = [], None, None
for raw in open(path, encoding="utf-8").read().split("\n"):
    if raw.startswith("#") and cur is None:
        continue
    if last is not None and raw.startswith(" ") and raw.strip():
        edit, at = last
        edit[at] += "\n" + raw
        continue
    last = None
    if raw.startswith("== "):
        cur = {"name": raw[3:].strip(), "tests": "", "edits": []}
        blocks.append(cur)
    elif cur is None or raw.strip() == "" or raw.startswith("#"):
        continue
    elif raw.startswith("tests:"):
        cur["tests"] = raw[6:].strip()
    elif raw.startswith("file:"):
        cur["file"] = raw[5:].strip()
    elif raw.startswith("- "):
        cur["edits"].append([cur["file"], raw[2:], None])
        last = (cur["edits"][-1], 1)
    elif raw.startswith("+"):
        cur["edits"][-1][2] = raw[2:] if raw.startswith("+ ") else ""
        last = (cur["edits"][-1], 2)
enc = lambda s: base64.b64encode(s.encode()).decode() or "-"  # "-": an empty text
for b in blocks:
    if pattern and pattern not in b["name"]:
        continue
    fields = [b["name"], b["tests"]] + [x for e in b["edits"] for x in e]
    print(" ".join(enc(f) for f in fields))
EOF
}

# Applies the triples to the copy; fails (and leaves nothing changed) when a text is not there once.
apply_edits() {
  python3 - "$copy" "$@" <<'EOF'
import base64, sys
root, fields = sys.argv[1], ["" if f == "-" else base64.b64decode(f).decode() for f in sys.argv[2:]]
texts = {}
for i in range(0, len(fields), 3):
    name, find, replace = fields[i:i + 3]
    text = texts.get(name) or open(f"{root}/{name}", encoding="utf-8").read()
    if text.count(find) != 1:
        print(f"text found {text.count(find)} times in {name}: {find}")
        sys.exit(1)
    texts[name] = text.replace(find, replace)
for name, text in texts.items():
    open(f"{root}/{name}", "w", encoding="utf-8").write(text)
EOF
}

restore() {
  for f in "$@"; do
    if [ -n "${MUTANT_FROM:-}" ]; then git -C "$here" show "$MUTANT_FROM:$f" >"$copy/$f"; else cp "$here/$f" "$copy/$f"; fi
  done
}

# Runs every listed binary in shards, in the order listed; 0 when all pass. The first shard that
# fails stops the others.
run_tests() {
  local bin shard p
  for bin in "$@"; do
    local -a pids=()
    for ((shard = 0; shard < jobs; shard++)); do
      (cd "$build" && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard GTEST_FAIL_FAST=1 \
        exec timeout "$timeout_s" "./$bin" >"$work/$bin.$shard.log" 2>&1) &
      pids+=($!)
    done
    local failed=0 done_pid status
    local -a left=("${pids[@]}")
    while [ "${#left[@]}" -gt 0 ]; do
      status=0
      wait -n -p done_pid "${left[@]}" || status=$?
      local -a rest=()
      for p in "${left[@]}"; do [ "$p" = "$done_pid" ] || rest+=("$p"); done
      left=("${rest[@]}")
      if [ "$status" -ne 0 ]; then
        failed=1
        break
      fi
    done
    if [ "$failed" -eq 1 ]; then
      for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done  # timeout hands it on to the test
      wait 2>/dev/null || true
      return 1
    fi
  done
  return 0
}

mapfile -t records < <(parse)
all_tests=$(for r in "${records[@]}"; do read -ra f <<<"$r"; base64 -d <<<"${f[1]}"; echo; done | tr ' ' '\n' |
  sort -u | tr '\n' ' ')
echo "building the unchanged copy and running its tests: $all_tests"
# shellcheck disable=SC2086
cmake --build "$build" --parallel "$jobs" --target brovka assets $all_tests >"$work/build.log" 2>&1
# shellcheck disable=SC2086
if ! run_tests $all_tests; then
  echo "the unchanged tree fails its tests; see $work/*.log" >&2
  exit 101
fi

survivors=()
killed=0
skipped=0
for r in "${records[@]}"; do
  read -ra f <<<"$r"
  name=$(base64 -d <<<"${f[0]}")
  tests=$(base64 -d <<<"${f[1]}")
  files=()
  for ((i = 2; i < ${#f[@]}; i += 3)); do files+=("$(base64 -d <<<"${f[$i]}")"); done
  if ! apply_edits "${f[@]:2}" >"$work/apply.log"; then
    echo "NOT APPLIED  $name: $(cat "$work/apply.log")"
    skipped=$((skipped + 1))
    continue
  fi
  # shellcheck disable=SC2086
  if ! cmake --build "$build" --parallel "$jobs" --target brovka $tests >"$work/build.log" 2>&1; then
    echo "NOT BUILT    $name"
    skipped=$((skipped + 1))
  # shellcheck disable=SC2086
  elif run_tests $tests; then
    echo "SURVIVED     $name"
    survivors+=("$name")
  else
    echo "caught       $name"
    killed=$((killed + 1))
  fi
  restore "${files[@]}"
done
# The copy is left as the tree is, built again for the next run.
# shellcheck disable=SC2086
cmake --build "$build" --parallel "$jobs" --target brovka $all_tests >"$work/build.log" 2>&1 || true

echo
echo "$((killed + ${#survivors[@]})) faults planted: $killed caught, ${#survivors[@]} survived, $skipped not run"
for s in "${survivors[@]}"; do echo "  survived: $s"; done
n=${#survivors[@]}
exit $((n > 100 ? 100 : n))
