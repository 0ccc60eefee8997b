# Where things of the plot view appear on screen, and how they look there. Sourced by the e2e
# scenarios, after x11_driver.sh.

# Screen pixel of a world point of the plot view: x 0..1000 left to right, y 0..800 bottom to top,
# over the view's inner area of 525x395 pixels at screen (114,4).
world_to_screen() {
    awk -v x="$1" -v y="$2" 'BEGIN {
        px = 114 + x * 525 / 1000; py = 4 + (800 - y) * 395 / 800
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
