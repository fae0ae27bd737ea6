# shellcheck shell=bash
# Helpers sourced by bench/identity and bench/corpus: building orvane from a
# commit, making the pairs of the corpus, and one timed run of a program.
# They expect $root, the top folder of the repository.

# archive_commit REV FOLDER: the sources of REV in FOLDER/source.
archive_commit() {
  mkdir -p "$2/source"
  git -C "$root" archive "$1" | tar -x -C "$2/source"
}

# build_sources FOLDER BUILD-TYPE: FOLDER/source configured in FOLDER/build
# (tests and benchmarks off) and orvane built there, quietly, logs in FOLDER.
build_sources() {
  local folder=$1 type=$2
  cmake -S "$folder/source" -B "$folder/build" -G Ninja \
    -DCMAKE_BUILD_TYPE="$type" -DORVANE_BUILD_TESTS=OFF \
    -DORVANE_BUILD_BENCH=OFF > "$folder/configure.log" 2>&1 || return 1
  nice cmake --build "$folder/build" -j1 --target orvane > "$folder/build.log" 2>&1
}

# latch_count FILE: the number of .latch lines.
latch_count() {
  grep -c '^[[:space:]]*\.latch' "$1"
}

# copy_names KIND NAME: the names of the copies of kind KIND of NAME.
#   resyn   berkeley-abc "strash; dc2": equivalent, other gates
#   retime  berkeley-abc "strash; dretime": registers moved (abc computes
#           new initial values; a copy whose initial state differs is still
#           a pair for comparing orvane against itself)
#   mutant  two copies with one literal of one cover row flipped
#           (bench/flip_literal), mostly not equivalent
copy_names() {
  case "$1" in
    resyn|retime) echo "${2}_$1" ;;
    mutant) echo "${2}_flip1"; echo "${2}_flip2" ;;
    *) echo "note: unknown kind of copy '$1'" >&2 ;;
  esac
}

# make_copy FOLDER NAME COPY: FOLDER/COPY.blif made from FOLDER/NAME.blif,
# the kind told by the end of COPY's name; fails when no copy is made.
make_copy() {
  local folder=$1 name=$2 copy=$3
  case "$copy" in
    *_resyn|*_retime)
      local step=dc2
      [ "${copy##*_}" = retime ] && step=dretime
      (cd "$folder" && berkeley-abc -c \
        "read_blif $name.blif; strash; $step; write_blif $copy.blif" \
        > /dev/null 2>&1)
      [ -f "$folder/$copy.blif" ] ;;
    *_flip[0-9])
      "$root/bench/flip_literal" "$((${copy##*_flip} - 1))" 2 \
        < "$folder/$name.blif" > "$folder/$copy.blif" && return 0
      rm -f "$folder/$copy.blif"
      return 1 ;;
  esac
}

# shared_pairs CORPUS PAIRS KINDS [MAX-LATCHES [PATTERN]]: every file of the
# shared MCNC and ISCAS'89 folders (those with at most MAX-LATCHES latches,
# when given) copied into CORPUS with its copies of each kind in KINDS
# (words among resyn, retime, mutant), and one line "name copy" per pair
# appended to PAIRS; only the pairs whose line matches PATTERN (grep -E),
# when given, are made. The shared folder is $CORPUS_SHARED, default
# ../shared/blif beside the repository.
shared_pairs() {
  local corpus=$1 pairs=$2 kinds=$3 most=${4:-} pattern=${5:-} f name kind copy
  local shared=${CORPUS_SHARED:-$root/../shared/blif}
  if [ ! -d "$shared" ]; then
    echo "note: $shared is absent; no shared pairs" >&2
    return 0
  fi
  for f in "$shared"/mcnc/*.blif "$shared"/iscas89/*.blif; do
    [ -f "$f" ] || continue
    if [ -n "$most" ] && [ "$(latch_count "$f")" -gt "$most" ]; then continue; fi
    name=$(basename "$f" .blif)
    for kind in $kinds; do
      for copy in $(copy_names "$kind" "$name"); do
        if [ -n "$pattern" ] && ! echo "$name $copy" | grep -Eq "$pattern"; then
          continue
        fi
        [ -f "$corpus/$name.blif" ] || cp "$f" "$corpus/$name.blif"
        if make_copy "$corpus" "$name" "$copy"; then
          echo "$name $copy" >> "$pairs"
        else
          echo "note: no copy $copy of $name made" >&2
        fi
      done
    done
  done
}

# filter_pairs PAIRS PATTERN: only the lines of PAIRS that match PATTERN
# (grep -E); nothing done when PATTERN is empty.
filter_pairs() {
  [ -n "$2" ] || return 0
  grep -E "$2" "$1" > "$1.kept"
  mv "$1.kept" "$1"
}

# timed_run FOLDER LIMIT COMMAND...: COMMAND run in FOLDER under nice, with
# no display and no input, stopped after LIMIT seconds. Leaves in FOLDER:
# stdout, stderr, exit-code (124 when stopped) and wall-time (seconds, with
# milliseconds, and peak resident memory in KB, of the command and its
# children).
timed_run() {
  local folder=$1 limit=$2
  shift 2
  (
    cd "$folder" || exit 2
    start=$(date +%s%N)
    env -u DISPLAY /usr/bin/time -o time-report -f "%M" \
      timeout -k 5 "$limit" nice "$@" > stdout 2> stderr < /dev/null
    echo $? > exit-code
    end=$(date +%s%N)
    kilobytes=$(tail -n 1 time-report)
    rm -f time-report
    echo "$(( (end - start) / 1000000 ))" "$kilobytes" |
      awk '{ printf "%.3f %d\n", $1 / 1000, $2 }' > wall-time
  )
}
