#!/usr/bin/env bash
# Builds the Debian package into build-package/ and checks it with lintian.
#
#   package.sh [--fresh-root DIR]
#
# With --fresh-root it also makes a fresh Debian 12 root in DIR (debootstrap,
# which takes some minutes and downloads the base system), installs the
# package there with apt-get, starts the menu entry's command under Xvfb,
# and removes the package again, checking that no file of it is left.
set -euo pipefail
cd "$(dirname "$0")/.."
root=""
if [ "${1:-}" = --fresh-root ]; then
  root=${2:?"package.sh: --fresh-root needs a folder"}
fi

bash tools/install-deps.sh build package
# Debian's own compiler and linker flags, hardened.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUILLMAR_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package --parallel "$(nproc)"
rm -f build-package/quillmar_*.deb
(cd build-package && cpack -G DEB)
deb=$(realpath build-package/quillmar_*.deb)
echo "built $deb"
lintian --fail-on error "$deb"
echo "lintian: no errors"

[ -n "$root" ] && bash tools/fresh-root-test.sh "$deb" "$root"
exit 0
