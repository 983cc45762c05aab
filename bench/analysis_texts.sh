# The fortune files the analysis benchmark takes its cases from, which the
# language models are not counted from (sourced by tools/language-tables.sh
# and bench/analysis_quality.sh).
GERMAN_HELD_OUT=(zitate)
ENGLISH_HELD_OUT=(literature people wisdom science)
