#!/usr/bin/env bash
# run-selected.sh fails every selection that runs nothing and passes one that runs tests, saying
# how many: on the model's suite, and on a stand-in whose only test skips itself.
#   tests/run-selected-check.sh MODEL_TESTS
set -uo pipefail
model_tests=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lists one test and, run, reports it skipped, as GoogleTest does.
cat >"$work/skips-all" <<'EOF'
#!/usr/bin/env bash
case " $* " in
  *" --gtest_list_tests "*) printf 'Only.\n  SkipsItself\n' ;;
  *) printf '[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 0 tests.\n'
     printf '[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Only.SkipsItself\n' ;;
esac
EOF
chmod +x "$work/skips-all"

failures=0
# program | selection | expected status | what the output must say
while IFS='|' read -r program selection expected said; do
  [ -n "$program" ] || continue
  [ "$program" = model ] && program=$model_tests || program=$work/$program
  out=$(bash "$here/run-selected.sh" "$program" "$selection" 2>&1)
  status=$?
  if [ $((status != 0)) -ne "$expected" ] || ! grep -qF -- "$said" <<<"$out"; then
    echo "FAIL: \"$selection\" on $(basename "$program"): status $status, wanted it to say: $said"
    tail -3 <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok: \"$selection\": $(grep '^run-selected' <<<"$out" | tail -1)"
  fi
done <<'EOF'
model|CurveTable.*|0|run-selected: 2 of 2 selected tests passed, 0 skipped
model|CurveTable.*:Cases/CurveLookupCases.*-CurveTable.*|0|selected tests passed
model|NoSuchFixture.*|1|"NoSuchFixture.*" matches no test
model|CurveTable.*:NoSuchFixture.*|1|"NoSuchFixture.*" matches no test
model|-NoSuchFixture.*|1|"-NoSuchFixture.*" leaves out no test
model|CurveTable.*-CurveTable.*|1|selects no test
skips-all|Only.*|1|no selected test passed
EOF
[ "$failures" -eq 0 ]
