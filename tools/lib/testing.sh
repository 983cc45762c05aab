# What the test scripts share: their verdicts. Sourced by the scripts in
# tests/ and tests/x11/, which end with "$passed passed, 0 failed".

passed=0

# fail MESSAGE: says what failed, on standard error, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# ok MESSAGE: says what passed, and counts it.
ok() {
  echo "ok: $*"
  passed=$((passed + 1))
}
