# median: reads numbers, one a line, and prints their median (the mean of
# the middle two for an even count); nothing where there are none, so that
# a table shows the figure as missing. Sourced by the benchmarks.
median() {
  sort -g | awk 'NF {v[++n] = $1} END {if (n) print (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2}'
}
