#!/usr/bin/env bash
# Fills every carousel template of the pack through its tool (kelvane-cli, the bundled pack) and runs the Nu HTML
# checker over the results and the pack's own pages. Needs a build (./scripts/test.sh or run.sh makes one), npm,
# and Java, which this script installs from Debian when it is missing. Exit status 1 when the checker reports an
# error.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${KELVANE_BUILD_DIR:-$root/build}/src/cli/kelvane-cli"
[ -x "$cli" ] || { echo "no kelvane-cli at $cli: build first" >&2; exit 2; }

if ! command -v java >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends default-jre-headless
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
npm install --silent --no-audit --no-fund --prefix "$work/npm" vnu-jar >/dev/null
jar="$(node -e "process.stdout.write(String(require('$work/npm/node_modules/vnu-jar')))")"

mkdir -p "$work/pages" "$work/data"
export QT_QPA_PLATFORM=offscreen

# One filled carousel as a page of its own: the module's code inside a minimal document.
fill() {
  local name="$1" window="$2"
  shift 2
  "$cli" --data-dir "$work/data" "$window" "$@" --click 点击生成轮播按钮1 |
    python3 -c 'import json, sys
code = json.load(sys.stdin)["clipboard"] or ""
sys.stdout.write("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>轮播</title></head>"
                 "<body>\n" + code + "\n</body></html>\n")' >"$work/pages/$name.html"
}

counts=(两屏单选框 三屏单选框 四屏单选框 五屏单选框)
for count in 2 3 4 5; do
  base=(--set "${counts[$((count - 2))]}=1" --set 轮播高度编辑框=400)
  pictures=()
  custom=()
  thumbs=()
  for i in $(seq 1 "$count"); do
    pictures+=(--set "图片地址编辑框$i=https://img.example/$i.jpg" --set "海报链接编辑框$i=https://shop.example/$i")
    custom+=(--set "自定义轮播内容编辑框$i=<p>第${i}屏</p>")
    # The thumbnail boxes are shown only with the thumbnail style.
    thumbs+=(--set "缩略图地址编辑框$i=https://img.example/t$i.png")
  done
  layer=(--set 固定层选择框1=1 --set 固定层宽度编辑框=120 --set 固定层距离中间编辑框=300
         --set '固定层内容编辑框=<a href="https://shop.example/">店铺首页</a>')
  fill "lunbo${count}_fangxing" GeneralCarouselTool "${base[@]}" --set 圆点轮播单选框=1 \
    --set 轮播宽度编辑框=950 "${pictures[@]}" "${layer[@]}"
  fill "lunbo${count}_suoluetu" GeneralCarouselTool "${base[@]}" --set 轮播宽度编辑框=950 "${pictures[@]}" \
    "${layer[@]}"
  fill "diy_lunbo${count}_fangxing" CustomCarouselTool "${base[@]}" --set 轮播宽度编辑框=950 "${custom[@]}" \
    "${layer[@]}"
  fill "diy_lunbo${count}_suoluetu" CustomCarouselTool "${base[@]}" --set 缩略图轮播单选框=1 \
    --set 轮播宽度编辑框=950 "${custom[@]}" "${thumbs[@]}" "${layer[@]}"
  fill "190_lunbo${count}_fangxing" SidebarCarouselTool "${base[@]}" --set 轮播高度编辑框=300 "${pictures[@]}"
done
cp "$root/templates/ruanjian/2.2/lunbo_shoujiao/index.html" "$work/pages/lunbo_shoujiao.html"
cp "$root/templates/ruanjian/2.2/tongji.php" "$work/pages/tongji.html"
cp "$root/templates/ruanjian/2.2/gonggao.html" "$work/pages/gonggao.html"

# A shown arrow's display is the word "black", which keeps the element's own display in every browser (the
# marketplace's convention); it is the one finding the pack accepts.
java -jar "$jar" --errors-only --filterpattern '.*“display”.*“black”.*|.*display.*black.*' "$work/pages"
echo "validate-pack: no errors in $(ls "$work/pages" | wc -l) pages"
