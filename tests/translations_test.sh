#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of the translation and fails on any text that is
# new (unfinished) or gone from the sources (vanished, obsolete), naming each.
#   translations_test.sh <lupdate> <source dir> <ts file>
set -euo pipefail
lupdate=$1 root=$2 ts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
cd "$root"
"$lupdate" -silent -locations none -source-language zh_CN -target-language en -extensions cpp,h -I "$root/rules" -I "$root/player" -I "$root/window" \
  rules player window -ts "$work/check.ts"
python3 - "$work/check.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
bad = []
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    for message in context.iter('message'):
        kind = message.find('translation').get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            bad.append(f"{kind}: {context.findtext('name')}: {message.findtext('source')!r}")
print("\n".join(bad) or "every text is translated")
sys.exit(1 if bad else 0)
PY
