#!/usr/bin/env bash
# Builds the Debian package build-package/kelvane_<version>_amd64.deb (Release build, CPack), checks it with
# desktop-file-validate, appstreamcli and lintian, installs it into a scratch root with dpkg -x and lets its
# kelvane-cli generate code from the built-in template pack. Exit status 1 when any of that fails.
# Not part of the test suite: a Release build of its own takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

tools=(dpkg-dev desktop-file-utils appstream lintian file)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build-package
jobs=${KELVANE_JOBS:-2}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF \
  -DKELVANE_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" -j"$jobs"
cmake --build "$build" -j"$jobs" --target kelvane-package-files

# The metainfo's screenshot, taken by the program just built.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen "$build/src/cli/kelvane-cli" --settings "$scratch/none.conf" --data-dir "$scratch/data" \
  MainWindow --pause 1500 --grab "$build/kelvane-main.png" >/dev/null
cmake -S . -B "$build" -DKELVANE_SCREENSHOT="$PWD/$build/kelvane-main.png" >/dev/null

(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kelvane_*_amd64.deb)
echo "package: $deb"

status=0
# What ships is checked: the desktop entry and metainfo as the package installs them.
dpkg -x "$deb" "$scratch/root"
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop || status=1
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml || status=1
if lintian --fail-on error --suppress-tags-from-file /dev/null "$deb"; then
  echo "lintian: no errors"
else
  status=1
fi

# The package on its own: unpacked into the scratch root, its kelvane-cli generates a full-screen poster.
dpkg-deb -f "$deb" Depends
report=$(QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/kelvane-cli" --settings "$scratch/none.conf" \
  --data-dir "$scratch/data" FullScreenCodeTool --set 宽度编辑框=950 --set 高度编辑框=500 \
  --set '全屏代码内容编辑框=<p>package</p>' --click 点击生成按钮1)
if grep -q '"clipboard": ".*<p>package</p>' <<<"$report"; then
  echo "installed kelvane-cli: generated code"
else
  echo "installed kelvane-cli did not generate code:" >&2
  echo "$report" >&2
  status=1
fi
"$scratch/root/usr/bin/kelvane-cli" --version
exit $status
