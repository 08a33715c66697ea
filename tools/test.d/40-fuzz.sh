# Each libFuzzer target for a minute; any finding fails the run.
bash "$top/tools/fuzz.sh" 60 1
