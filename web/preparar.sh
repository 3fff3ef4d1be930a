#!/usr/bin/env bash
# Deja lista la página para las capturas en el navegador: la construye con el preajuste "web"
# (solo lo que cambió) e instala playwright-core, puppeteer-core y axe-core, fijados en
# package-lock.json, si faltan.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
npm ls --prefix web >/dev/null 2>&1 || npm ci --prefix web --no-audit --no-fund
