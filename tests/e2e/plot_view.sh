# SPDX-License-Identifier: GPL-3.0-or-later
# Where things of the plot view appear on screen, and how they look there. Sourced by the e2e
# scenarios, after x11_driver.sh.

# Screen pixel of a world point of the plot view: the world's corners are those of the view's inner
# area (x 0..1000 left to right, y 0..800 bottom to top).
world_to_screen() {
    awk -v x="$1" -v y="$2" -v left="$VIEW_INNER_LEFT" -v top="$VIEW_INNER_TOP" -v width="$VIEW_INNER_WIDTH" \
        -v height="$VIEW_INNER_HEIGHT" -v wl="$WORLD_LEFT" -v wt="$WORLD_TOP" -v wr="$WORLD_RIGHT" \
        -v wb="$WORLD_BOTTOM" 'BEGIN {
        px = left + (x - wl) * width / (wr - wl); py = top + (y - wt) * height / (wb - wt)
        printf "%d %d\n", px, py }'
}

# A square region of N pixels a side, WxH+X+Y, centred on a world point.
area_around() {
    local x y n=$3
    read -r x y < <(world_to_screen "$1" "$2")
    echo "${n}x$n+$((x - n / 2))+$((y - n / 2))"
}

# The probe marker's red interior at a world point.
probe_marker_at() {
    local x y
    read -r x y < <(world_to_screen "$1" "$2")
    near_pixel_is "$3" "$x" "$y" 255,0,0
}

# The planet marker shows its dark red interior and its light orange stripes around its centre.
planet_marker_at() {
    local area
    area=$(area_around "$1" "$2" 11)
    [ "$(colour_count "$3" "$area" 192,0,0)" -gt 0 ] && [ "$(colour_count "$3" "$area" 255,192,128)" -gt 0 ]
}
