#!/usr/bin/env bash
# Fills every template of the pack through its tool at each edition and option, and runs the Nu HTML checker
# over the results and the pack's own pages. The generations are the pack test's (tools_template_pack_test, in
# tests/tools/TemplatePackTest.cpp), which writes each output into KELVANE_PACK_OUTPUT_DIR; this script runs it
# with that folder, wraps each output in a minimal page of its own and prints the checker's count per page.
# Needs a build (./scripts/test.sh or run.sh makes one), npm, and Java, which this script installs from Debian
# when it is missing. Exit status 1 when the pack test fails or the checker reports an error.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KELVANE_BUILD_DIR:-$root/build}"
[ -x "$build/src/cli/kelvane-cli" ] || { echo "no kelvane-cli in $build: build first" >&2; exit 2; }

if ! command -v java >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends default-jre-headless
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
npm install --silent --no-audit --no-fund --prefix "$work/npm" vnu-jar >/dev/null
jar="$(node -e "process.stdout.write(String(require('$work/npm/node_modules/vnu-jar')))")"

mkdir -p "$work/outputs" "$work/pages"
status=0
KELVANE_PACK_OUTPUT_DIR="$work/outputs" ctest --test-dir "$build" -R '^tools_template_pack_test$' \
  --output-on-failure >"$work/pack-test.log" || { cat "$work/pack-test.log"; status=1; }

# Each output as the body of a page of its own (a style sheet in the page's head), and the pack's pages. The
# pack is GBK, as its server serves it; the checker holds every document to UTF-8, so the pages are checked as
# UTF-8 copies with the charset changed to match.
python3 - "$work/outputs" "$work/pages" "$root/templates/ruanjian/2.2" <<'EOF'
import os, sys
outputs, pages, pack = sys.argv[1:4]
for name in sorted(os.listdir(outputs)):
    stem, kind = os.path.splitext(name)
    text = open(os.path.join(outputs, name), encoding="utf-8").read()
    head, body = ("<style>\n" + text + "\n</style>", "") if kind == ".css" else ("", text)
    with open(os.path.join(pages, stem + ".html"), "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html>\n<html lang="zh-CN"><head><meta charset="utf-8"><title>' + stem +
                  "</title>" + head + "</head><body>\n" + body + "\n</body></html>\n")
for page, path in [("gonggao", "gonggao.html"), ("lianjie_shibai", "lianjie_shibai.html"),
                   ("lunbo_shoujiao", "lunbo_shoujiao/index.html"), ("tongji", "tongji.php")]:
    text = open(os.path.join(pack, path), encoding="gbk").read()
    with open(os.path.join(pages, "page_" + page + ".html"), "w", encoding="utf-8") as out:
        out.write(text.replace('<meta charset="gbk">', '<meta charset="utf-8">'))
EOF

# Two findings are accepted, counted apart: a shown arrow's display is the word "black", which keeps the
# element's own display in every browser (the marketplace's convention); and the transparent scroll's marquee,
# the only motion a custom module can declare without a style sheet or script (its tool's speed is the marquee's
# scrollamount), which the checker calls obsolete.
java -jar "$jar" --format json --exit-zero-always "$work/pages" 2>"$work/checker.json" || true
python3 - "$work/checker.json" "$work/pages" <<'EOF' || status=1
import json, os, re, sys
report, pages = sys.argv[1:3]
messages = json.load(open(report)).get("messages", [])
counts = {name: [0, 0, 0] for name in sorted(os.listdir(pages))}  # errors, accepted, warnings
black = re.compile(r".*display.*black.*")
marquee = re.compile(r".*marquee.*obsolete.*")


def accepted(name, text):
    return black.match(text) or (name.startswith("quanpingtouminggundong") and marquee.match(text))


shown = []
for message in messages:
    name = os.path.basename(message.get("url", ""))
    entry = counts.setdefault(name, [0, 0, 0])
    if message.get("type") == "error":
        if accepted(name, message.get("message", "")):
            entry[1] += 1
        else:
            entry[0] += 1
            shown.append(f"{name}:{message.get('lastLine', '?')}: {message.get('message')}")
    elif message.get("subType") == "warning":
        entry[2] += 1
print(f"{'page':<60} errors  accepted  warnings")
for name, (errors, kept, warnings) in counts.items():
    print(f"{name:<60} {errors:>6} {kept:>9} {warnings:>9}")
for line in shown:
    print(line)
total = sum(entry[0] for entry in counts.values())
print(f"validate-pack: {total} errors in {len(counts)} pages")
sys.exit(1 if total else 0)
EOF
exit "$status"
