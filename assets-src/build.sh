#!/usr/bin/env bash
# Regenerates the game's pictures and sounds in assets/ from the sources beside this
# script: every pictures/NAME.svg is rendered to assets/FOLDER/NAME.png (the folder
# comes from the table below), and sounds/make-sounds.sh synthesises
# assets/Sounds/NAME.ogg. A developer tool: the outputs are committed, the game's
# build never runs this.
#
#   assets-src/build.sh [pictures|sounds|all] [NAME...]
#
# NAME limits the run to those pictures or sounds. Needs rsvg-convert, ImageMagick
# and sox with Ogg Vorbis support; on Debian:
#   apt-get install -y librsvg2-bin imagemagick sox libsox-fmt-all
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets=${QUORVEL_ASSETS_OUT:-$here/../assets}
what=${1:-all}
[ $# -gt 0 ] && shift

# Resource folder of each picture, by source name. The folder is what the game's
# resource paths start with; the file name (without .png) is what the content names.
declare -A folder=(
    [saffa]=Thumbnail [ostrin]=Thumbnail [mirel]=Thumbnail [tobin]=Thumbnail
    [veyla]=Thumbnail [quill]=Thumbnail [renno]=Thumbnail
    [default]=Thumbnail [ico_archive]=Thumbnail
    [ico_close]=UI [ico_dropdown]=UI [ico_play]=UI [ico_route_bell]=UI [timeline_map]=UI
    [Logo]=Splash
    [ico_tab_chat]=UI [ico_tab_timeline]=UI [ico_tab_followers]=UI [ico_tab_settings]=UI
    [ico_lobby_history]=UI [ico_lobby_achievement]=UI [bubble_dark]=UI
    [info_node]=UI [info_node_empty]=UI [info_node_key]=UI
    [saffa_wall]=Profile [ostrin_wall]=Profile [mirel_wall]=Profile [tobin_wall]=Profile
    [veyla_wall]=Profile [quill_wall]=Profile [renno_wall]=Profile
    [fog_window]=Images [roof_fog]=Images [Knock01]=Images [BellRing01]=Images
    [ach_wrong_number]=Achievement [ach_left_hand_rail]=Achievement [ach_bell_ringer]=Achievement
    [ach_crack_in_the_door]=Achievement
    [hist_knocking_night]=History [hist_tobins_window]=History [hist_signal_tower]=History
    [end_bell_tower]=History [hist_harbour_log]=History
    [dream_bell_under_sea]=Dream
    [prologue_low_tide]=Prologue [prologue_causeway]=Prologue
    [tower_night]=Images [lighthouse_log]=Images
    [ach_the_eighth]=Achievement [ach_below_the_lamp]=Achievement [ach_roll_call]=Achievement
    [hist_renno_count]=History [hist_lighthouse_log]=History [hist_three_oclock]=History
    [end_eighth_voice]=History [dream_tally]=Dream [prologue_count]=Prologue
    [clinic_register]=Images [ach_headcount]=Achievement [hist_register]=History [hist_back_door]=History
    [dream_register]=Dream [prologue_clinic]=Prologue
    [tower_face]=Images [ach_never_look_back]=Achievement [hist_face_in_fog]=History [hist_rennos_key]=History
    [dream_key_tide]=Dream [prologue_tide_early]=Prologue
    [stair_photo]=Images [ach_stay_where_you_are]=Achievement [hist_night_photo]=History
    [dream_darkroom]=Dream [prologue_roof_night]=Prologue
    [lamp_room]=Images [ferry_ticket]=Images [roll_log]=Images [ferry_quay]=Images
    [ach_keep_it_turning]=Achievement [ach_keeper_of_the_lamp]=Achievement [ach_two_bells]=Achievement
    [ach_count_yourself_first]=Achievement [ach_everyone]=Achievement [ach_eight_rings]=Achievement
    [ach_morning_ferry]=Achievement [ach_eighth_and_ninth]=Achievement
    [hist_lamp_room]=History [hist_veylas_mother]=History [hist_second_bell]=History [hist_last_ferry]=History
    [hist_count_at_three]=History [hist_ninth_name]=History [end_last_ferry]=History
    [dream_lamp_looks_back]=Dream [dream_name_called_twice]=Dream [prologue_lamp_room]=Prologue [prologue_roll_call]=Prologue
    [ach_volunteer]=Achievement [ach_in_her_own_words]=Achievement [ach_first_impressions]=Achievement
    [ach_second_exposure]=Achievement [ach_lighthouse_visitor]=Achievement [ach_night_shift]=Achievement
    [ach_left_on_read]=Achievement [ach_cold_case]=Achievement [ach_keyholder]=Achievement
    [ach_sworn_to_secrecy]=Achievement [ach_like_a_moth]=Achievement
    [hist_cannot_count]=History [hist_forty_years]=History [hist_one_too_many]=History
    [hist_halfway_across]=History [hist_uninvited]=History
)

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "build.sh: $1 not found (${2})" >&2; exit 1; }
}

# ImageMagick under any of its names (version 7's magick, version 6's convert).
imagemagick() {
    local c
    for c in magick convert-im6.q16 convert-im6 convert; do
        if command -v "$c" >/dev/null 2>&1; then echo "$c"; return; fi
    done
    echo "build.sh: ImageMagick not found (apt-get install imagemagick)" >&2
    exit 1
}

pictures() {
    need rsvg-convert "apt-get install librsvg2-bin"
    local im; im=$(imagemagick)
    local work; work=$(mktemp -d)
    local names=("$@") name svg missing=0
    # every source has a folder, and every folder entry has a source
    for svg in "$here"/pictures/*.svg; do
        name=$(basename "$svg" .svg)
        if [ -z "${folder[$name]:-}" ]; then
            echo "build.sh: pictures/$name.svg has no resource folder in build.sh" >&2; missing=1
        fi
    done
    for name in "${!folder[@]}"; do
        [ -f "$here/pictures/$name.svg" ] || { echo "build.sh: pictures/$name.svg is missing" >&2; missing=1; }
    done
    [ $missing -eq 0 ] || exit 1
    if [ ${#names[@]} -eq 0 ]; then mapfile -t names < <(printf '%s\n' "${!folder[@]}" | sort); fi
    for name in "${names[@]}"; do
        [ -n "${folder[$name]:-}" ] || { echo "build.sh: no picture named $name" >&2; exit 2; }
        local dir="$assets/${folder[$name]}"
        mkdir -p "$dir"
        # rsvg-convert renders at the size the SVG declares; ImageMagick then writes
        # 8-bit RGBA (rsvg drops the alpha channel of opaque pictures) without the
        # time stamps and text chunks that would make every build differ.
        rsvg-convert "$here/pictures/$name.svg" -o "$work/$name.png"
        "$im" "$work/$name.png" -strip -define png:color-type=6 -define png:bit-depth=8 "$dir/$name.png"
        echo "${folder[$name]}/$name.png"
    done
    rm -rf "$work"
}

sounds() {
    need sox "apt-get install sox libsox-fmt-all"
    "$here/sounds/make-sounds.sh" "$assets/Sounds" "$@"
}

case "$what" in
    pictures) pictures "$@" ;;
    sounds) sounds "$@" ;;
    all) pictures; sounds ;;
    *) echo "usage: build.sh [pictures|sounds|all] [NAME...]" >&2; exit 2 ;;
esac
