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

# derived_copies KIND FOLDER NAME: the copies of kind KIND of FOLDER/NAME.blif
# written beside it; prints the name of each copy made, one a line.
#   resyn   berkeley-abc "strash; dc2": equivalent, other gates
#   retime  berkeley-abc "strash; dretime": registers moved (abc computes
#           new initial values; a copy whose initial state differs is still
#           a pair for comparing orvane against itself)
#   mutant  two copies with one literal of one cover row flipped
#           (bench/flip_literal), mostly not equivalent
derived_copies() {
  local kind=$1 folder=$2 name=$3 copy k
  case "$kind" in
    resyn|retime)
      copy=${name}_$kind
      local step=dc2
      [ "$kind" = retime ] && step=dretime
      (cd "$folder" && berkeley-abc -c \
        "read_blif $name.blif; strash; $step; write_blif $copy.blif" \
        > /dev/null 2>&1)
      if [ -f "$folder/$copy.blif" ]; then echo "$copy"
      else echo "note: berkeley-abc made no $kind copy of $name" >&2; fi ;;
    mutant)
      for k in 0 1; do
        copy=${name}_flip$((k + 1))
        if "$root/bench/flip_literal" "$k" 2 < "$folder/$name.blif" > "$folder/$copy.blif"; then
          echo "$copy"
        else
          rm -f "$folder/$copy.blif"
          echo "note: no literal to flip in $name" >&2
        fi
      done ;;
    *) echo "note: unknown kind of copy '$kind'" >&2 ;;
  esac
}

# shared_pairs CORPUS PAIRS KINDS [MAX-LATCHES]: every file of the shared
# MCNC and ISCAS'89 folders (those with at most MAX-LATCHES latches, when
# given) copied into CORPUS with its copies of each kind in KINDS (words
# among resyn, retime, mutant), and one line "name copy" per pair appended
# to PAIRS. The shared folder is $CORPUS_SHARED, default ../shared/blif
# beside the repository.
shared_pairs() {
  local corpus=$1 pairs=$2 kinds=$3 most=${4:-} f name kind copy
  local shared=${CORPUS_SHARED:-$root/../shared/blif}
  if [ ! -d "$shared" ]; then
    echo "note: $shared is absent; no shared pairs" >&2
    return 0
  fi
  for f in "$shared"/mcnc/*.blif "$shared"/iscas89/*.blif; do
    [ -f "$f" ] || continue
    if [ -n "$most" ] && [ "$(latch_count "$f")" -gt "$most" ]; then continue; fi
    name=$(basename "$f" .blif)
    cp "$f" "$corpus/$name.blif"
    for kind in $kinds; do
      derived_copies "$kind" "$corpus" "$name" | while read -r copy; do
        echo "$name $copy" >> "$pairs"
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
