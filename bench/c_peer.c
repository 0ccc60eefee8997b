// SPDX-License-Identifier: GPL-3.0-or-later

// A peer for zavrelo-map: the start-up map as a competent C programmer writes it in an afternoon,
// one plain loop a cell with OpenMP over the cells, -O3 and no fast math. A cell stops at its crash
// or once it is outside the sphere and moving away, after which nothing it reports can change.
//
// Usage: bench_c_peer ARMED STEPS TICKS THREADS MODE, where ARMED holds `zavrelo-trace --armed`'s
// lines and the map is sonda_x=0:1000:STEPS x sonda_vel_y=0.2:3:STEPS. MODE is
//   cells     every cell's "outcome gain" (row by row, the gain "none" where there is none),
//   once      the cells of each outcome (the whole process is timed from outside),
//   time N    "seconds S": the median of N computations after one more, in this process.

#include <math.h>
#include <omp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { CRASH, CAPTURED, FLYBY, MISS, OUTCOMES };
static const char* const outcomeNames[OUTCOMES] = {"crash", "captured", "flyby", "miss"};

struct Armed {
    double planet_massa, planet_x, planet_vel, sfera_influenza, sonda_y, sonda_vel_x, raggio_planet;
};

static const double planetLine = 400.0; // y0: half the world's 800 units

static int readArmed(const char* path, struct Armed* a)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    char name[64];
    double value;
    int found = 0;
    while (fscanf(f, "%63[^=]=%lf\n", name, &value) == 2) {
        struct { const char* name; double* field; } fields[] = {
            {"planet_massa", &a->planet_massa}, {"planet_x", &a->planet_x}, {"planet_vel", &a->planet_vel},
            {"sfera_influenza", &a->sfera_influenza}, {"sonda_y", &a->sonda_y}, {"sonda_vel_x", &a->sonda_vel_x},
            {"raggio_planet", &a->raggio_planet},
        };
        for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i)
            if (strcmp(name, fields[i].name) == 0) {
                *fields[i].field = value;
                ++found;
            }
    }
    fclose(f);
    return found == 7;
}

static void computeMap(const struct Armed* a, int steps, int ticks, signed char* outcome, double* gain)
{
    const double m = a->planet_massa, pv = a->planet_vel, sphere = a->sfera_influenza, radius = a->raggio_planet;
    const long cells = (long)steps * steps;
#pragma omp parallel for schedule(dynamic, 256)
    for (long i = 0; i < cells; ++i) {
        const int column = (int)(i % steps), row = (int)(i / steps);
        double px = a->planet_x, sx = (column * 1000.0) / (steps - 1), sy = a->sonda_y, vx = a->sonda_vel_x;
        float vy = (float)(0.2 + (row * (3.0 - 0.2)) / (steps - 1));
        double speed2 = vx * vx + (double)vy * vy, start = 0.0;
        int entered = 0, inside = 0, result = -1, t;
        for (t = 1; t <= ticks; ++t) {
            px = px + pv;
            const double dx = px - sx, dy = planetLine - sy;
            const double d = sqrt(dx * dx + dy * dy);
            inside = d < sphere;
            if (inside) {
                const double d3 = d * d * d;
                if (d3 != 0.0) {
                    vx = vx + (m * dx) / d3;
                    vy = (float)(vy + (m * dy) / d3);
                }
                entered = 1;
            }
            if (d < radius) {
                result = CRASH;
                break;
            }
            if (inside)
                speed2 = vx * vx + (double)vy * vy;
            if (t == 1)
                start = sqrt(speed2);
            sx = sx + vx;
            sy = sy + vy;
            // Outside and moving away: the straight drift only goes farther.
            if (!inside && dx * (pv - vx) + dy * (-(double)vy) >= 0.0)
                break;
        }
        if (result < 0)
            result = inside ? CAPTURED : entered ? FLYBY : MISS;
        outcome[i] = (signed char)result;
        gain[i] = result == CRASH && t == 1 ? NAN : start == 0.0 ? 0.0 : sqrt(speed2) / start - 1.0;
    }
}

static int byValue(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    struct Armed a;
    if (argc < 6 || !readArmed(argv[1], &a)) {
        fprintf(stderr, "usage: bench_c_peer ARMED STEPS TICKS THREADS cells|once|time N\n");
        return 2;
    }
    const int steps = atoi(argv[2]), ticks = atoi(argv[3]), threads = atoi(argv[4]);
    const char* mode = argv[5];
    if (steps < 2 || ticks < 1 || threads < 1) {
        fprintf(stderr, "bench_c_peer: bad STEPS, TICKS or THREADS\n");
        return 2;
    }
    omp_set_num_threads(threads);
    const long cells = (long)steps * steps;
    signed char* outcome = malloc((size_t)cells);
    double* gain = malloc((size_t)cells * sizeof(double));
    if (!outcome || !gain)
        return 1;
    if (strcmp(mode, "cells") == 0) {
        computeMap(&a, steps, ticks, outcome, gain);
        for (long i = 0; i < cells; ++i) {
            if (isnan(gain[i]))
                printf("%s none\n", outcomeNames[outcome[i]]);
            else
                printf("%s %.17g\n", outcomeNames[outcome[i]], gain[i]);
        }
    } else if (strcmp(mode, "once") == 0) {
        computeMap(&a, steps, ticks, outcome, gain);
        long counts[OUTCOMES] = {0};
        for (long i = 0; i < cells; ++i)
            ++counts[outcome[i]];
        for (int o = 0; o < OUTCOMES; ++o)
            printf("%s: %ld\n", outcomeNames[o], counts[o]);
    } else if (strcmp(mode, "time") == 0 && argc == 7 && atoi(argv[6]) >= 1) {
        const int rounds = atoi(argv[6]);
        double* seconds = malloc((size_t)rounds * sizeof(double));
        computeMap(&a, steps, ticks, outcome, gain); // warms the caches and starts the threads
        for (int r = 0; r < rounds; ++r) {
            const double begin = omp_get_wtime();
            computeMap(&a, steps, ticks, outcome, gain);
            seconds[r] = omp_get_wtime() - begin;
        }
        qsort(seconds, (size_t)rounds, sizeof(double), byValue);
        printf("seconds %.9g\n", seconds[rounds / 2]);
        free(seconds);
    } else {
        fprintf(stderr, "usage: bench_c_peer ARMED STEPS TICKS THREADS cells|once|time N\n");
        return 2;
    }
    free(outcome);
    free(gain);
    return 0;
}
