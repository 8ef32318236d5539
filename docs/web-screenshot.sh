#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Takes screenshots of the web page in headless Chromium, on a laptop and on a phone upright
# and on its side (at twice the pixel density, as a phone shows it), and the phone dark and in
# high contrast, into docs/. Builds the page first (scripts/build-web.sh) and serves it on a
# free port of this computer meanwhile.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
"$root/scripts/install-deps.sh" chromium

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/site" >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

shoot() { # width, height, scale, output file, any further flags
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --disable-background-networking \
    --disable-component-update --window-size="$1,$2" --force-device-scale-factor="$3" \
    --virtual-time-budget=5000 --screenshot="$4" "${@:5}" "http://127.0.0.1:$port/" >/dev/null 2>&1
}
shoot 1280 800 1 "$root/docs/web.png"
shoot 375 812 2 "$root/docs/web-phone.png"
shoot 812 375 2 "$root/docs/web-phone-side.png"
# The phone in the dark scheme, and under the forced colours of a dark high-contrast theme,
# which Chromium shows only where Playwright emulates them (tests/web's modules).
shoot 375 812 2 "$root/docs/web-phone-dark.png" --force-dark-mode
(
  cd "$root/tests/web"
  cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null ||
    { npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.steer-installed-lock; }
  node -e '
    const { chromium } = require("@playwright/test");
    (async () => {
      const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
      const page = await browser.newPage({ viewport: { width: 375, height: 812 }, deviceScaleFactor: 2,
        isMobile: true, hasTouch: true, colorScheme: "dark", forcedColors: "active" });
      await page.goto(process.argv[1]);
      await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
      await page.screenshot({ path: process.argv[2] });
      await browser.close();
    })();' "http://127.0.0.1:$port/" "$root/docs/web-phone-contrast.png"
)
echo "wrote docs/web.png, docs/web-phone.png, docs/web-phone-side.png, docs/web-phone-dark.png and docs/web-phone-contrast.png"
