#!/usr/bin/env bash
# Synthesises every music track and sound effect of the game from nothing but sox's
# oscillators and noise generators, and encodes them as Ogg Vorbis at 44.1 kHz.
#
#   make-sounds.sh OUTPUT_FOLDER [NAME...]
#
# writes OUTPUT_FOLDER/NAME.ogg for each name (all of them when none is given).
# Music tracks loop seamlessly and are brought to about -16 LUFS; effects are
# peak-normalised. Needs sox with Ogg Vorbis support (Debian: sox, libsox-fmt-all).
set -euo pipefail

out=${1:?usage: make-sounds.sh OUTPUT_FOLDER [NAME...]}
shift
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

R=44100
MUSIC_LUFS=-16        # loudness target of the music
MUSIC_QUALITY=1       # Vorbis quality of the music (about 80 kbit/s)
EFFECT_QUALITY=3      # Vorbis quality of the effects
PEAK_CEILING=-1.5     # dBFS; no sample may come closer to full scale before encoding

sx() { sox -R -V"${SOX_VERBOSITY:-1}" "$@"; }

# --- small tools -----------------------------------------------------------------

# A fresh scratch file name (safe inside command substitutions).
tmp() { mktemp -p "$work" XXXXXXXX.wav; }

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Frequency of a note name: C4 = middle C, A4 = 440 Hz, sharps with #, flats with b.
hz() {
    awk -v s="$1" 'BEGIN {
        split("C D E F G A B", L, " "); split("0 2 4 5 7 9 11", S, " ")
        for (i = 1; i <= 7; i++) semi[L[i]] = S[i]
        n = semi[substr(s, 1, 1)]; rest = substr(s, 2)
        if (substr(rest, 1, 1) == "#") { n++; rest = substr(rest, 2) }
        else if (substr(rest, 1, 1) == "b") { n--; rest = substr(rest, 2) }
        midi = 12 * (rest + 1) + n
        printf "%.4f", 440 * 2 ^ ((midi - 69) / 12)
    }'
}

# Mixes files at full level each: mix OUT IN...
mix() {
    local o=$1; shift
    if [ $# -eq 1 ]; then cp "$1" "$o"; return; fi
    local args=()
    for f in "$@"; do args+=(-v 1 "$f"); done
    sx -m "${args[@]}" "$o"
}

# Mixes many files in groups, so that no single sox call opens too many: mixmany OUT IN...
mixmany() {
    local o=$1; shift
    local group=() parts=()
    for f in "$@"; do
        group+=("$f")
        if [ ${#group[@]} -eq 24 ]; then
            local p; p=$(tmp); mix "$p" "${group[@]}"; parts+=("$p"); group=()
        fi
    done
    if [ ${#group[@]} -gt 0 ]; then local p; p=$(tmp); mix "$p" "${group[@]}"; parts+=("$p"); fi
    mix "$o" "${parts[@]}"
}

# A mono file delayed by SECONDS and made stereo at PAN (0 left, 1 right): place IN SECONDS PAN
place() {
    local o l r; o=$(tmp)
    l=$(calc "sqrt(1 - $3)"); r=$(calc "sqrt($3)")
    sx "$1" "$o" remix 1v"$l" 1v"$r" pad "$2"
    echo "$o"
}

# A sustained chord: each note two gently detuned oscillators, panned, low-passed,
# faded in and out: chord OUT SECONDS ATTACK RELEASE WAVE LOWPASS NOTE:AMP:PAN...
chord() {
    local o=$1 dur=$2 att=$3 rel=$4 wave=$5 lp=$6; shift 6
    local oscs=() left="" right="" ch=0 item note amp pan f d
    # shellcheck disable=SC2068
    for item in $@; do
        IFS=: read -r note amp pan <<<"$item"
        f=$(hz "$note")
        for d in 0.9983 1.0017; do
            ch=$((ch + 1))
            oscs+=("$wave" "$(calc "$f * $d")")
            left+="${left:+,}${ch}v$(calc "$amp * 0.5 * sqrt(1 - $pan)")"
            right+="${right:+,}${ch}v$(calc "$amp * 0.5 * sqrt($pan)")"
        done
    done
    sx -r $R -c $ch -n "$o" synth "$dur" "${oscs[@]}" remix "$left" "$right" \
        lowpass "$lp" fade h "$att" "$dur" "$rel"
}

# A soft struck tone (a chime or a music-box note): sine with a quieter octave,
# quick attack, long natural decay: chime OUT NOTE AMP SECONDS
chime() {
    local f a b; f=$(hz "$2"); a=$(tmp); b=$(tmp)
    sx -n -r $R -c 1 "$a" synth "$4" sine "$f" fade l 0.004 "$4" "$4" vol "$3"
    sx -n -r $R -c 1 "$b" synth "$(calc "$4 * 0.5")" sine "$(calc "$f * 2.002")" fade l 0.002 "$(calc "$4 * 0.5")" "$(calc "$4 * 0.5")" vol "$(calc "$3 * 0.25")"
    mix "$1" "$a" "$b"
    sx "$1" "$work/c.wav" lowpass 4000 && mv "$work/c.wav" "$1"
}

# A plucked string, darkened: pluck OUT NOTE AMP SECONDS
pluck() {
    sx -n -r $R -c 1 "$1" synth "$4" pluck "$(hz "$2")" lowpass 2400 fade l 0.003 "$4" "$(calc "$4 * 0.8")" vol "$3"
}

# A large bronze bell: hum, prime, tierce, quint, nominal and upper partials, each
# with its own decay, a little beating on the low ones and a short strike: bell OUT PRIME_HZ AMP SECONDS
bell() {
    local o=$1 p=$2 amp=$3 dur=$4 parts=() entry ratio a decay f x
    for entry in 0.5:0.50:1.00 0.5035:0.25:0.95 1.0:0.50:0.70 1.0028:0.20:0.65 1.2:0.42:0.55 1.5:0.20:0.35 2.0:0.50:0.45 2.0012:0.15:0.40 2.61:0.18:0.22 3.0:0.22:0.20 4.07:0.10:0.12; do
        IFS=: read -r ratio a decay <<<"$entry"
        f=$(calc "$p * $ratio"); x=$(tmp)
        sx -n -r $R -c 1 "$x" synth "$dur" sine "$f" fade l 0.003 "$dur" "$(calc "$dur * $decay")" vol "$(calc "$a * $amp * 0.25")"
        parts+=("$x")
    done
    x=$(tmp)
    sx -n -r $R -c 1 "$x" synth 0.03 pinknoise vol "$(calc "$amp * 0.3")" bandpass 2200 1.2q fade l 0.001 0.03 0.029
    parts+=("$x")
    mix "$o" "${parts[@]}"
}

# Slow surf: two independent channels of filtered brown noise swelling at their own
# periods: sea OUT SECONDS AMP PERIOD_LEFT PERIOD_RIGHT LOWPASS
sea() {
    # both channels from one generator run, so that they differ even in repeatable mode
    local both l r; both=$(tmp); l=$(tmp); r=$(tmp)
    sx -r $R -c 2 -n "$both" synth "$2" brownnoise brownnoise vol "$3" lowpass "$6"
    sx "$both" "$l" remix 1 tremolo "$(calc "1 / $4")" 70
    sx "$both" "$r" remix 2 tremolo "$(calc "1 / $5")" 70
    sx -M "$l" "$r" "$1"
}

# Loudness of a file in LUFS, ungated: the K-weighting curve built from sox's
# high-pass and high-shelf filters, then the mean square of each channel.
lufs() {
    sx "$1" -n highpass -2 38 0.5q treble 4 1682 0.71q stats 2>&1 | awk '
        /^RMS lev dB/ {
            if (NF >= 6) e = 10 ^ ($5 / 10) + 10 ^ ($6 / 10); else e = 10 ^ ($4 / 10)
            printf "%.2f", -0.691 + 10 * log(e) / log(10)
        }'
}
peak() { sx "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { printf "%.2f", $4 }'; }

# Gain so that the file reaches the loudness target, lowered if the peak would pass
# the ceiling: loudnorm IN OUT TARGET_LUFS
loudnorm() {
    local now pk g
    now=$(lufs "$1"); pk=$(peak "$1")
    g=$(calc "$3 - ($now)")
    g=$(awk -v g="$g" -v p="$pk" -v c="$PEAK_CEILING" 'BEGIN { if (p + g > c) g = c - p; printf "%.2f", g }')
    sx "$1" "$2" gain "$g"
}

# --- the loop machinery ------------------------------------------------------------
#
# A track is built on a timeline that starts PRE seconds before the loop does, so that
# the chord before the first one and the tails of earlier notes are already sounding
# at the loop's start. Every timed event is also placed one loop length earlier and
# later, so the tonal part of the timeline repeats exactly; after the reverb, the loop
# is cut out and its last FADE seconds are cross-faded into its first ones, which
# hides the seams of the noise.

# Events of the current track: "FILE SECONDS PAN" lines.
events=()
event() { events+=("$1 $2 ${3:-0.5}"); }

# Chords of the current track, one every STEP seconds, starting with the last one so
# that the loop opens out of it: progression STEP OVERLAP ATTACK WAVE LOWPASS CHORD...
# Each CHORD is a quoted list of NOTE:AMP:PAN.
progression() {
    local step=$1 ov=$2 att=$3 wave=$4 lp=$5; shift 5
    local chords=("$@") n=$# i k c
    for ((k = -1; k <= n + 1; k++)); do
        i=$(((k % n + n) % n))
        c=$(tmp)
        # shellcheck disable=SC2086
        chord "$c" "$(calc "$step + $ov")" "$att" "$ov" "$wave" "$lp" ${chords[$i]}
        events+=("$c $(calc "$k * $step") stereo")
    done
}

# Builds the track: render NAME LOOP PRE FADE REVERB_ARGS BEDS...
# BEDS are stereo files that run from the timeline's start (noise, drones).
render() {
    local name=$1 loop=$2 pre=$3 fade=$4 rev=$5; shift 5
    local files=() line f t p at k
    for line in "${events[@]}"; do
        read -r f t p <<<"$line"
        if [ "$p" = stereo ]; then
            at=$(calc "$pre + $t")
            if awk -v a="$at" 'BEGIN { exit !(a >= 0) }'; then
                local o; o=$(tmp); sx "$f" "$o" pad "$at"; files+=("$o")
            fi
        else
            for k in -1 0 1; do
                at=$(calc "$pre + $t + $k * $loop")
                if awk -v a="$at" -v m="$(calc "$pre + $loop + $fade")" 'BEGIN { exit !(a >= 0 && a < m) }'; then
                    files+=("$(place "$f" "$at" "$p")")
                fi
            done
        fi
    done
    files+=("$@")
    local dry wet cut head tail body joined
    dry=$(tmp); wet=$(tmp); cut=$(tmp); head=$(tmp); tail=$(tmp); body=$(tmp); joined=$(tmp)
    mixmany "$dry" "${files[@]}"
    # shellcheck disable=SC2086
    sx "$dry" "$wet" gain -n -12 reverb $rev
    sx "$wet" "$cut" trim "$pre" "$(calc "$loop + $fade")"
    sx "$cut" "$head" trim 0 "$fade" fade t "$fade"
    sx "$cut" "$tail" trim "$loop" "$fade" fade t 0 "$fade" "$fade"
    sx "$cut" "$body" trim "$fade" "=$loop"
    mix "$work/seam.wav" "$head" "$tail"
    sx "$work/seam.wav" "$body" "$joined"
    finish_music "$name" "$joined"
    events=()
}

finish_music() {
    local n; n=$(tmp)
    loudnorm "$2" "$n" "$MUSIC_LUFS"
    sx "$n" -C "$MUSIC_QUALITY" "$out/$1.ogg"
    echo "$1: $(lufs "$n") LUFS, peak $(peak "$n") dBFS, $(soxi -D "$out/$1.ogg") s"
}

finish_effect() {   # finish_effect NAME IN PEAK_DBFS
    local n; n=$(tmp)
    sx "$2" -r $R "$n" gain -n "$3"
    sx "$n" -C "$EFFECT_QUALITY" "$out/$1.ogg"
    echo "$1: peak $(peak "$n") dBFS, $(soxi -D "$out/$1.ogg") s"
}

# --- music -------------------------------------------------------------------------

# Night at the harbour, the opening's prologue: D minor pads in the dark, surf,
# a far foghorn twice a loop, a few glassy chimes.
music_low_tide() {
    progression 10 4 4 triangle 1600 \
        "D2:0.30:0.5 A2:0.26:0.3 F3:0.28:0.7 C4:0.26:0.4 E4:0.22:0.6 A4:0.12:0.5" \
        "Bb1:0.30:0.5 F2:0.26:0.4 D3:0.28:0.6 A3:0.26:0.3 C4:0.22:0.7 F4:0.12:0.5" \
        "G1:0.30:0.5 D2:0.26:0.5 Bb2:0.28:0.3 F3:0.26:0.7 A3:0.22:0.5 D4:0.12:0.4" \
        "A1:0.30:0.5 E2:0.26:0.5 D3:0.28:0.3 G3:0.26:0.7 A3:0.22:0.4 E4:0.12:0.6"
    local horn a b
    a=$(tmp); b=$(tmp); horn=$(tmp)
    sx -n -r $R -c 1 "$a" synth 5 sawtooth "$(hz D2)" vol 0.22 lowpass 260 lowpass 260 fade h 1.5 5 2.5
    sx -n -r $R -c 1 "$b" synth 5 sawtooth "$(hz A2)" vol 0.12 lowpass 260 lowpass 260 fade h 1.5 5 2.5
    mix "$horn" "$a" "$b"
    event "$horn" 13 0.35
    event "$horn" 33 0.65
    local c
    for entry in A5:7:0.7 F5:9.5:0.3 E5:21:0.6 D5:26:0.4 C5:37:0.5; do
        IFS=: read -r note t p <<<"$entry"
        c=$(tmp); chime "$c" "$note" 0.12 4; event "$c" "$t" "$p"
    done
    local surf; surf=$(tmp); sea "$surf" 62 0.22 10 8 450
    render bgm_01.low_tide 40 10 4 "60 50 90 80 10" "$surf"
}

# The morning of the causeway: F major and its neighbours, a slow harp-like
# arpeggio over the pads, water lapping.
music_causeway_morning() {
    progression 10 4 3 triangle 2200 \
        "F2:0.30:0.5 C3:0.28:0.3 A3:0.26:0.7 E4:0.22:0.5 A4:0.10:0.4" \
        "E2:0.30:0.5 C3:0.28:0.4 G3:0.26:0.6 D4:0.22:0.4 G4:0.10:0.6" \
        "D2:0.30:0.5 A2:0.28:0.3 F3:0.26:0.7 C4:0.22:0.5 F4:0.10:0.4" \
        "Bb1:0.30:0.5 F2:0.28:0.4 D3:0.26:0.6 C4:0.22:0.5 F4:0.10:0.6"
    local arps=("F4 A4 C5 E5 C5 A4 G4 C5" "E4 G4 C5 D5 C5 G4 E4 G4" "D4 F4 A4 C5 A4 F4 E4 A4" "D4 F4 Bb4 C5 Bb4 F4 D4 F4")
    local ci ni t p c notes
    for ci in 0 1 2 3; do
        read -r -a notes <<<"${arps[$ci]}"
        for ni in 0 1 2 3 4 5 6 7; do
            t=$(calc "$ci * 10 + $ni * 1.25 + 0.3")
            p=$(calc "0.3 + 0.4 * ($ni % 4) / 3")
            c=$(tmp); pluck "$c" "${notes[$ni]}" 0.16 3; event "$c" "$t" "$p"
        done
    done
    local lap; lap=$(tmp); sea "$lap" 60 0.16 5 4 700
    render bgm_02.causeway_morning 40 10 4 "50 50 70 70 10" "$lap"
}

# After the knock: a low drone on C, shifting clusters, a slow heartbeat, a thin
# high tone that comes and goes. Tense, but soft.
music_knock() {
    progression 8 3 3 triangle 1400 \
        "C3:0.24:0.4 Eb3:0.22:0.6 G3:0.20:0.5 C4:0.16:0.3 Eb4:0.14:0.7 Db5:0.06:0.5" \
        "C3:0.24:0.6 F3:0.22:0.4 Ab3:0.20:0.5 C4:0.16:0.7 F4:0.14:0.3 B4:0.06:0.5" \
        "C3:0.24:0.4 Eb3:0.22:0.6 Gb3:0.20:0.5 C4:0.16:0.3 Eb4:0.14:0.7 Bb4:0.06:0.5" \
        "B2:0.24:0.6 D3:0.22:0.4 F3:0.20:0.5 B3:0.16:0.7 D4:0.14:0.3 Ab4:0.06:0.5"
    local drone; drone=$(tmp)
    chord "$drone" 50 3 3 triangle 400 "C2:0.50:0.5 G2:0.30:0.5"
    local beat a b; a=$(tmp); b=$(tmp); beat=$(tmp)
    local m; m=$(tmp)
    sx -n -r $R -c 1 "$a" synth 0.3 sine 58 fade h 0.02 fade l 0 0.3 0.28 vol 0.55
    sx -n -r $R -c 1 "$m" synth 0.12 brownnoise vol 0.25 lowpass 420 fade h 0.01 fade l 0 0.12 0.11
    mix "$work/b1.wav" "$a" "$m"
    sx "$work/b1.wav" "$b" vol 0.75
    sx "$b" "$work/b2.wav" pad 0.28 && mix "$beat" "$work/b1.wav" "$work/b2.wav"
    local i
    for ((i = 0; i < 20; i++)); do event "$beat" "$(calc "$i * 1.6 + 0.2")" 0.5; done
    local high; high=$(tmp)
    sx -n -r $R -c 1 "$high" synth 9 sine "$(hz G5)" sine mix "$(hz G5 | awk '{ print $1 * 1.004 }')" tremolo 0.3 60 fade h 3 9 4 vol 0.05
    event "$high" 6 0.7
    event "$high" 22 0.3
    render bgm_03.knock 32 8 3 "50 60 70 60 0" "$drone"
}

# Out on the causeway in the fog: A minor, water on both sides at different swells,
# a wind that rises and falls, two lonely drops of sound.
music_causeway() {
    progression 12 4 4 triangle 1800 \
        "A1:0.28:0.5 E2:0.24:0.4 A2:0.26:0.6 G3:0.24:0.3 B3:0.22:0.7 C4:0.18:0.5 E4:0.10:0.4" \
        "F1:0.28:0.5 C2:0.24:0.6 F2:0.26:0.4 E3:0.24:0.7 A3:0.22:0.3 B3:0.18:0.5 E4:0.10:0.6" \
        "A1:0.28:0.5 E2:0.24:0.4 A2:0.26:0.6 C3:0.24:0.3 B3:0.20:0.7 E4:0.16:0.5 A4:0.08:0.4" \
        "G1:0.28:0.5 D2:0.24:0.6 G2:0.26:0.4 B2:0.24:0.7 D4:0.20:0.3 E4:0.16:0.5 B4:0.08:0.6"
    local water wind w2; water=$(tmp); wind=$(tmp); w2=$(tmp)
    sea "$water" 70 0.13 12 8 500
    sx -n -r $R -c 1 "$w2" synth 70 pinknoise vol 0.07 bandpass 700 0.6q tremolo 0.0625 60
    sx "$w2" "$wind" remix 1v0.8 1v0.6
    local c
    c=$(tmp); chime "$c" E5 0.07 5; event "$c" 18 0.25
    c=$(tmp); chime "$c" B4 0.07 5; event "$c" 42 0.75
    render bgm_04.causeway 48 12 4 "60 50 90 90 10" "$water" "$wind"
}

# The lobby and the first rest: warm G major, a music-box tune that wanders through
# the chords.
music_rest() {
    progression 12 4 4 triangle 2000 \
        "G2:0.30:0.5 D3:0.26:0.4 F#3:0.24:0.6 A3:0.22:0.3 B3:0.20:0.7 D4:0.12:0.5" \
        "E2:0.30:0.5 B2:0.26:0.6 D3:0.24:0.4 F#3:0.22:0.7 G3:0.20:0.3 B3:0.12:0.5" \
        "C2:0.30:0.5 G2:0.26:0.4 E3:0.24:0.6 G3:0.20:0.3 B3:0.20:0.7 E4:0.10:0.5" \
        "D2:0.30:0.5 A2:0.26:0.6 E3:0.24:0.4 G3:0.22:0.3 B3:0.18:0.7 D4:0.10:0.5"
    local c note t p
    for entry in B4:1:0.6 D5:3.5:0.4 A4:6:0.6 G4:9:0.4 G4:13:0.5 B4:15.5:0.6 F#4:18:0.4 E4:21:0.5 \
        E4:25:0.4 G4:27.5:0.6 B4:30:0.5 C5:33:0.4 A4:37:0.6 F#4:39.5:0.4 D4:42:0.5 E4:45:0.6; do
        IFS=: read -r note t p <<<"$entry"
        c=$(tmp); chime "$c" "$note" 0.12 3; event "$c" "$t" "$p"
    done
    render bgm_05.rest 48 12 4 "50 50 80 70 10" 
}

# Dreams: swelling sine pads in E-flat with a raised fourth, a high shimmer, a deep
# underwater hush, a great deal of space.
music_dream() {
    progression 10 5 5 sine 3000 \
        "Eb2:0.22:0.5 Bb2:0.24:0.4 Eb3:0.24:0.6 G3:0.24:0.3 D4:0.20:0.7 A4:0.14:0.5" \
        "C2:0.22:0.5 G2:0.24:0.6 C3:0.24:0.4 Eb3:0.24:0.7 Bb3:0.20:0.3 D4:0.14:0.5" \
        "Ab1:0.22:0.5 Eb2:0.24:0.4 Ab2:0.24:0.6 C3:0.24:0.3 G3:0.20:0.7 Bb3:0.16:0.5" \
        "Bb1:0.22:0.5 F2:0.24:0.6 Bb2:0.24:0.4 Eb3:0.24:0.7 Ab3:0.20:0.3 C4:0.16:0.5"
    local shimmer s1; s1=$(tmp); shimmer=$(tmp)
    chord "$s1" 60 4 4 sine 6000 "Bb5:0.05:0.2 G5:0.05:0.8 D6:0.035:0.5"
    sx "$s1" "$shimmer" tremolo 0.5 40
    local hush h; h=$(tmp); hush=$(tmp)
    sx -n -r $R -c 1 "$h" synth 60 brownnoise vol 0.16 lowpass 220 tremolo 0.05 50
    sx "$h" "$hush" remix 1v0.7 1v0.7
    local c
    c=$(tmp); chime "$c" G5 0.06 6; event "$c" 8 0.3
    c=$(tmp); chime "$c" D6 0.05 6; event "$c" 23 0.7
    c=$(tmp); chime "$c" Bb5 0.06 6; event "$c" 31 0.5
    render bgm_06.dream 40 10 5 "85 40 100 100 30" "$shimmer" "$hush"
}

# The ending: D major in full, the signal-tower bell tolling far off twice a loop, a
# rising arpeggio, the sea at rest.
music_ending() {
    progression 10 4 3 triangle 2200 \
        "D2:0.30:0.5 A2:0.26:0.4 F#3:0.26:0.6 C#4:0.22:0.3 E4:0.20:0.7 A4:0.10:0.5" \
        "B1:0.30:0.5 F#2:0.26:0.6 D3:0.26:0.4 A3:0.22:0.7 C#4:0.18:0.3 F#4:0.10:0.5" \
        "G1:0.30:0.5 D2:0.26:0.4 B2:0.26:0.6 F#3:0.22:0.3 A3:0.20:0.7 D4:0.10:0.5" \
        "A1:0.30:0.5 E2:0.26:0.6 D3:0.26:0.4 F#3:0.22:0.7 B3:0.20:0.3 E4:0.10:0.5"
    local toll raw; raw=$(tmp); toll=$(tmp)
    bell "$raw" "$(hz D3)" 0.9 9
    sx "$raw" "$toll" lowpass 2200
    event "$toll" 5 0.6
    event "$toll" 25 0.4
    local arps=("F#4 A4 D5 E5" "D4 F#4 B4 A4" "B4 D5 F#5 D5" "C#5 E5 A4 B4")
    local ci ni c notes
    for ci in 0 1 2 3; do
        read -r -a notes <<<"${arps[$ci]}"
        for ni in 0 1 2 3; do
            c=$(tmp); pluck "$c" "${notes[$ni]}" 0.14 3
            event "$c" "$(calc "$ci * 10 + 1 + $ni * 2")" "$(calc "0.35 + 0.1 * $ni")"
        done
    done
    local surf; surf=$(tmp); sea "$surf" 60 0.12 10 8 400
    render bgm_07.ending 40 10 4 "60 50 90 80 10" "$surf"
}

# The death screen, played once: a single far bell, then C minor sinking through
# A-flat and F minor to an unresolved G, and the fog closing over it.
music_death() {
    local parts=() c at
    local chords=("C2:0.30:0.5 G2:0.26:0.4 Eb3:0.26:0.6 G3:0.22:0.5 C4:0.16:0.3 Eb4:0.10:0.7"
        "Ab1:0.30:0.5 Eb2:0.26:0.6 C3:0.26:0.4 G3:0.22:0.5 C4:0.16:0.7 Eb4:0.10:0.3"
        "F1:0.30:0.5 C2:0.26:0.4 Ab2:0.26:0.6 F3:0.22:0.5 C4:0.16:0.3 Ab3:0.10:0.7"
        "G1:0.30:0.5 D2:0.26:0.6 B2:0.26:0.4 F3:0.22:0.5 B3:0.16:0.7 D4:0.10:0.3")
    local i
    for i in 0 1 2 3; do
        c=$(tmp)
        local len=9; [ $i -eq 3 ] && len=12
        # shellcheck disable=SC2086
        chord "$c" "$len" 2.5 4 triangle 1200 ${chords[$i]}
        at=$(calc "0.8 + $i * 6"); local d; d=$(tmp); sx "$c" "$d" pad "$at"; parts+=("$d")
    done
    local b raw; raw=$(tmp); b=$(tmp)
    bell "$raw" "$(hz C3)" 0.8 8
    sx "$raw" "$b" lowpass 1500 remix 1v0.7 1v0.7
    parts+=("$b")
    local fog f2; f2=$(tmp); fog=$(tmp)
    sx -n -r $R -c 1 "$f2" synth 30 pinknoise vol 0.10 lowpass 900 fade h 14 30 8
    sx "$f2" "$fog" remix 1v0.7 1v0.7 pad 2
    parts+=("$fog")
    local dry wet; dry=$(tmp); wet=$(tmp)
    mix "$dry" "${parts[@]}"
    sx "$dry" "$wet" gain -n -12 reverb 70 50 100 80 10 trim 0 30 fade h 0 30 7
    finish_music bgm_08.death "$wet"
}

# The lamp room: a slow turning figure in B minor, glassy chimes that circle the
# stereo field once a loop like the lamp's beam, and a cold wind at the windows.
music_lamp_room() {
    progression 10 4 4 sine 2400 \
        "B1:0.28:0.5 F#2:0.24:0.4 D3:0.24:0.6 A3:0.20:0.3 C#4:0.16:0.7 F#4:0.10:0.5" \
        "G1:0.28:0.5 D2:0.24:0.6 B2:0.24:0.4 F#3:0.20:0.7 A3:0.16:0.3 D4:0.10:0.5" \
        "E1:0.28:0.5 B1:0.24:0.4 G2:0.24:0.6 D3:0.20:0.3 F#3:0.16:0.7 B3:0.10:0.5" \
        "F#1:0.28:0.5 C#2:0.24:0.6 A#2:0.24:0.4 E3:0.20:0.7 F#3:0.16:0.3 C#4:0.10:0.5"
    local turn=(F#5 D5 B4 C#5 F#5 A5 F#5 D5) i c t p
    for ((i = 0; i < 16; i++)); do
        t=$(calc "$i * 2.5 + 0.4")
        p=$(calc "0.5 + 0.45 * sin(6.28318 * $i / 16)")
        c=$(tmp); chime "$c" "${turn[$((i % 8))]}" 0.08 3.5; event "$c" "$t" "$p"
    done
    local wind w1; w1=$(tmp); wind=$(tmp)
    sx -n -r $R -c 1 "$w1" synth 62 pinknoise vol 0.06 bandpass 1100 0.5q tremolo 0.05 70
    sx "$w1" "$wind" remix 1v0.6 1v0.8
    render bgm_09.lamp_room 40 10 4 "70 50 100 90 10" "$wind"
}

# The roll call at three: a low pulse on D like a slow count, minor chords that climb
# a step each bar, the signal-tower bell far off at the top of the loop, the sea.
music_roll_call() {
    progression 8 3 3 triangle 1600 \
        "D2:0.30:0.5 A2:0.24:0.4 F3:0.24:0.6 A3:0.20:0.3 D4:0.14:0.7" \
        "C2:0.30:0.5 G2:0.24:0.6 E3:0.24:0.4 G3:0.20:0.7 C4:0.14:0.3" \
        "Bb1:0.30:0.5 F2:0.24:0.4 D3:0.24:0.6 F3:0.20:0.3 Bb3:0.14:0.7" \
        "A1:0.30:0.5 E2:0.24:0.6 C#3:0.24:0.4 E3:0.20:0.7 A3:0.14:0.3"
    local tick a; a=$(tmp); tick=$(tmp)
    sx -n -r $R -c 1 "$a" synth 0.25 sine 73 fade h 0.01 fade l 0 0.25 0.23 vol 0.5
    sx "$a" "$tick" lowpass 500
    local i
    for ((i = 0; i < 32; i++)); do event "$tick" "$(calc "$i * 1.0 + 0.1")" 0.5; done
    local toll raw; raw=$(tmp); toll=$(tmp)
    bell "$raw" "$(hz D3)" 0.7 7
    sx "$raw" "$toll" lowpass 1800
    event "$toll" 0.2 0.65
    event "$toll" 16.2 0.35
    local surf; surf=$(tmp); sea "$surf" 52 0.12 8 11 420
    render bgm_10.roll_call 32 8 3 "60 50 90 80 10" "$surf"
}

# --- effects -----------------------------------------------------------------------

# The interface's click: a short soft tick.
effect_button() {
    local a b c; a=$(tmp); b=$(tmp); c=$(tmp)
    sx -n -r $R -c 1 "$a" synth 0.035 sine 1500 fade l 0.001 0.035 0.034 vol 0.6
    sx -n -r $R -c 1 "$b" synth 0.012 whitenoise vol 0.25 highpass 2500 lowpass 7000 fade l 0.0005 0.012 0.0115
    mix "$c" "$a" "$b"
    sx "$c" "$work/btn.wav" pad 0 0.02
    finish_effect em_button "$work/btn.wav" -10
}

# A new message: two bright bell tones, a fifth apart, close together.
effect_message() {
    local a b d c; a=$(tmp); b=$(tmp); d=$(tmp); c=$(tmp)
    chime "$a" E6 0.5 0.7
    chime "$b" B6 0.45 0.8
    sx "$b" "$d" pad 0.11
    mix "$c" "$a" "$d"
    sx "$c" "$work/msg.wav" pad 0 1 reverb 30 50 40 50 0 trim 0 1.1 fade h 0 1.1 0.3
    finish_effect em_message "$work/msg.wav" -5
}

# Three slow knocks on a wooden door, heard from inside the room.
effect_knock() {
    local thud wood tick one; thud=$(tmp); wood=$(tmp); tick=$(tmp); one=$(tmp)
    sx -n -r $R -c 1 "$thud" synth 0.18 sine 140-70 fade l 0.001 0.18 0.17 vol 0.45
    sx -n -r $R -c 1 "$wood" synth 0.07 brownnoise vol 0.5 lowpass 900 fade l 0.0008 0.07 0.068
    sx -n -r $R -c 1 "$tick" synth 0.012 whitenoise vol 0.12 bandpass 2200 1q fade l 0.0005 0.012 0.011
    mix "$one" "$thud" "$wood" "$tick"
    local k2 k3 all; k2=$(tmp); k3=$(tmp); all=$(tmp)
    sx "$one" "$k2" pad 0.78
    sx "$one" "$k3" pad 1.52 vol 0.95
    mix "$all" "$one" "$k2" "$k3"
    sx "$all" "$work/knock.wav" lowpass 2500 pad 0 1 reverb 25 60 30 50 5 pad 0.02 0 trim 0 2.4 fade h 0 2.4 0.3
    finish_effect em_knock "$work/knock.wav" -3
}

# The door opened a crack: the latch, a long creak, and the cold white of the
# hallway rushing in.
effect_door() {
    local c1 c2 creak rush all; c1=$(tmp); c2=$(tmp); creak=$(tmp); rush=$(tmp); all=$(tmp)
    sx -n -r $R -c 1 "$c1" synth 0.025 sine 2600 fade l 0.0005 0.025 0.024 vol 0.5
    sx -n -r $R -c 1 "$c2" synth 0.04 whitenoise vol 0.4 bandpass 3000 2q fade l 0.0005 0.04 0.039 pad 0.09
    sx -n -r $R -c 1 "$creak" synth 1.5 sawtooth 118-82 vol 0.55 bandpass 900 1.2q tremolo 24 85 lowpass 2200 fade h 0.15 1.5 0.5 pad 0.25
    sx -n -r $R -c 1 "$rush" synth 2.6 pinknoise vol 0.35 lowpass 1600 highpass 120 fade h 1.0 2.6 1.2 pad 0.9
    mix "$all" "$c1" "$c2" "$creak" "$rush"
    sx "$all" "$work/door.wav" pad 0 1 reverb 40 50 60 50 5 trim 0 3.6 fade h 0 3.6 0.5
    finish_effect em_door "$work/door.wav" -3
}

# Something going into the water off the causeway: a splash, a smaller one, drops.
effect_splash() {
    local burst body s2 all parts=(); burst=$(tmp); body=$(tmp); s2=$(tmp); all=$(tmp)
    sx -n -r $R -c 1 "$burst" synth 1.1 whitenoise vol 0.8 bandpass 1400 0.7q lowpass 5000 fade l 0.004 1.1 1.09
    sx -n -r $R -c 1 "$body" synth 0.6 brownnoise vol 1.0 lowpass 380 fade l 0.003 0.6 0.59
    sx -n -r $R -c 1 "$s2" synth 0.6 whitenoise vol 0.3 bandpass 1500 0.8q lowpass 3500 fade h 0.03 fade l 0 0.6 0.57 pad 0.34
    parts+=("$burst" "$body" "$s2")
    local entry t f d
    for entry in 0.22:700:0.07 0.41:950:0.06 0.55:620:0.08 0.73:1150:0.05 0.9:820:0.06 1.12:1000:0.05; do
        IFS=: read -r t f d <<<"$entry"
        d=$(tmp)
        sx -n -r $R -c 1 "$d" synth 0.07 sine "$f-$(calc "$f * 2.1")" fade h 0.006 fade l 0 0.07 0.064 vol 0.22 pad "$t"
        parts+=("$d")
    done
    mix "$all" "${parts[@]}"
    sx "$all" "$work/splash.wav" pad 0 1 reverb 35 50 50 50 5 trim 0 1.9 fade h 0 1.9 0.4
    finish_effect em_splash "$work/splash.wav" -3
}

# The signal-tower bell, pulled three times.
effect_bell() {
    local one b2 b3 all; one=$(tmp); b2=$(tmp); b3=$(tmp); all=$(tmp)
    bell "$one" "$(hz A3)" 0.45 7
    sx "$one" "$b2" pad 1.9 vol 0.92
    sx "$one" "$b3" pad 3.8 vol 0.86
    mix "$all" "$one" "$b2" "$b3"
    sx "$all" "$work/bell.wav" remix 1v0.8 1v0.8 pad 0 2 reverb 70 40 100 70 15 trim 0 9 fade h 0 9 2
    finish_effect em_bell "$work/bell.wav" -3
}

# The lamp turning: the iron gear's slow ratchet, a low grinding hum and a glassy ring
# as the lens comes round.
effect_lamp_turn() {
    local parts=() k x hum ring all
    for k in 0 0.35 0.7 1.05 1.4 1.75; do
        x=$(tmp)
        sx -n -r $R -c 1 "$x" synth 0.05 brownnoise vol 0.6 bandpass 1500 2q fade l 0.001 0.05 0.048 pad "$k"
        parts+=("$x")
    done
    hum=$(tmp); sx -n -r $R -c 1 "$hum" synth 2.4 sawtooth 55 vol 0.25 lowpass 300 tremolo 2.8 40 fade h 0.3 2.4 0.6
    ring=$(tmp); chime "$ring" A5 0.3 2.5
    x=$(tmp); sx "$ring" "$x" pad 0.9; parts+=("$hum" "$x")
    all=$(tmp); mix "$all" "${parts[@]}"
    sx "$all" "$work/lamp.wav" pad 0 0.6 reverb 45 50 70 60 5 trim 0 3.4 fade h 0 3.4 0.6
    finish_effect em_lamp_turn "$work/lamp.wav" -3
}

# The ferry's horn across the harbour: two long low blasts a fifth apart, with the
# echo off the quay.
effect_ferry_horn() {
    local a b horn h2 all; a=$(tmp); b=$(tmp); horn=$(tmp); h2=$(tmp); all=$(tmp)
    sx -n -r $R -c 1 "$a" synth 2.2 sawtooth "$(hz A1)" vol 0.5 lowpass 500 lowpass 500 fade h 0.15 2.2 0.5
    sx -n -r $R -c 1 "$b" synth 2.2 sawtooth "$(hz E2)" vol 0.3 lowpass 600 lowpass 600 fade h 0.15 2.2 0.5
    mix "$horn" "$a" "$b"
    sx "$horn" "$h2" pad 2.8 vol 0.9
    mix "$all" "$horn" "$h2"
    sx "$all" "$work/horn.wav" remix 1v0.8 1v0.8 pad 0 2 reverb 80 40 100 70 20 trim 0 7.5 fade h 0 7.5 1.5
    finish_effect em_ferry_horn "$work/horn.wav" -3
}

# --- main --------------------------------------------------------------------------

declare -A recipes=(
    [bgm_01.low_tide]=music_low_tide
    [bgm_02.causeway_morning]=music_causeway_morning
    [bgm_03.knock]=music_knock
    [bgm_04.causeway]=music_causeway
    [bgm_05.rest]=music_rest
    [bgm_06.dream]=music_dream
    [bgm_07.ending]=music_ending
    [bgm_08.death]=music_death
    [bgm_09.lamp_room]=music_lamp_room
    [bgm_10.roll_call]=music_roll_call
    [em_button]=effect_button
    [em_message]=effect_message
    [em_knock]=effect_knock
    [em_door]=effect_door
    [em_splash]=effect_splash
    [em_bell]=effect_bell
    [em_lamp_turn]=effect_lamp_turn
    [em_ferry_horn]=effect_ferry_horn
)

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    mapfile -t names < <(printf '%s\n' "${!recipes[@]}" | sort)
fi
for name in "${names[@]}"; do
    if [ -z "${recipes[$name]:-}" ]; then
        echo "make-sounds.sh: no recipe for $name" >&2
        exit 2
    fi
    events=()
    "${recipes[$name]}"
done
