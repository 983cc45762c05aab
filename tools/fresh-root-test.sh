#!/usr/bin/env bash
# Tries the Debian package as a new user's machine meets it: makes a fresh
# Debian 12 root in DIR, installs the package there with apt-get (which
# brings what it depends on), starts the menu entry's command under Xvfb
# and waits for the window, then removes the package and checks that no
# file of it is left. Needs root and debootstrap.
#
#   fresh-root-test.sh PACKAGE.deb DIR
set -euo pipefail
deb=$(realpath "$1")
root=$(realpath -m "$2")
id=org.quillmar.quillmar

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
for fs in proc sys dev; do
  mount --rbind "/$fs" "$root/$fs" && mounted+=("$root/$fs")
done
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cp "$deb" "$root/tmp/"
in_root apt-get update
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/$(basename "$deb")"
in_root dpkg -L quillmar >"$root/tmp/quillmar.files"
echo "installed $(wc -l <"$root/tmp/quillmar.files") paths"

# The menu entry's command, as a desktop starts it, with the tools to watch it.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb xauth xdotool
in_root xvfb-run -a sh -c "$command & pid=\$!; \
  timeout 20 xdotool search --sync --onlyvisible --name '^Quillmar\$' >/dev/null && \
  echo 'the menu entry opened the window' && kill \$pid" ||
  fail "the menu entry's command '$command' opened no window"

in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y quillmar
left=0
while read -r path; do
  [ -f "$root$path" ] || [ -L "$root$path" ] || continue
  echo "left behind: $path"
  left=1
done <"$root/tmp/quillmar.files"
[ "$left" -eq 0 ] || fail "files of the package are left after apt-get remove"
echo "apt-get remove left no file of the package behind"
echo "1 passed, 0 failed"
