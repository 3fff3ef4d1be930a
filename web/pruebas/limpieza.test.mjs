// Una prueba de la página que falla termina enseguida y no deja navegadores andando. Se la
// hace fallar con un dalverin-calc falso, que contesta otra cosa que la página.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const AQUI = path.dirname(fileURLToPath(import.meta.url));

// Los procesos vivos cuya orden menciona la carpeta dada.
function ProcesosCon(carpeta) {
    return fs.readdirSync("/proc").filter((pid) => {
        try {
            return /^\d+$/.test(pid) && fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(carpeta);
        } catch {
            return false;
        }
    });
}

test("casos que no coinciden: la prueba falla, termina y cierra su navegador", async () => {
    const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), "dalverin-falso-"));
    const falso = path.join(carpeta, "dalverin-calc");
    // De a uno o en lote (sin valores: un objeto por línea de la entrada), siempre otra hoja.
    fs.writeFileSync(
        falso,
        `#!/bin/sh
otra='"hoja":{"BorrarVisible":false},"avisos":["otro"],"detalle":null'
if [ "$#" -le 2 ]; then
    n=0
    while IFS= read -r linea; do n=$((n + 1)); echo "{\\"linea\\":$n,$otra}"; done
else
    echo "{$otra}"
fi
exit 1
`,
        { mode: 0o755 }
    );
    // Los perfiles de los navegadores van a su propia carpeta temporal: así se reconocen sus
    // procesos. Sin NODE_TEST_CONTEXT, la prueba hija corre por su cuenta, no como parte de esta.
    const entorno = { ...process.env, DALVERIN_CALC: falso, TMPDIR: carpeta };
    delete entorno.NODE_TEST_CONTEXT;
    try {
        const hijo = spawn(process.execPath, ["--test", "--test-reporter=tap", path.join(AQUI, "casos.test.mjs")], {
            env: entorno,
            stdio: ["ignore", "pipe", "pipe"],
        });
        let salida = "";
        hijo.stdout.on("data", (d) => (salida += d));
        hijo.stderr.on("data", (d) => (salida += d));
        const limite = setTimeout(() => hijo.kill("SIGKILL"), 240_000);
        const [codigo, senal] = await new Promise((listo) => hijo.on("exit", (c, s) => listo([c, s])));
        clearTimeout(limite);
        assert.equal(senal, null, "la prueba no terminó sola: se la cortó a los cuatro minutos");
        assert.equal(codigo, 1);
        // Falló la comparación, con el navegador abierto; no otra cosa antes de abrirlo.
        assert.match(salida, /^not ok \d+ /m);
        assert.match(salida, /caso 0: /);
        // Ningún navegador de la prueba sigue vivo. Los procesos hijos del navegador salen un
        // momento después que él: se los espera hasta diez segundos.
        for (const fin = Date.now() + 10_000; ProcesosCon(carpeta).length > 0 && Date.now() < fin; )
            await new Promise((listo) => setTimeout(listo, 50));
        assert.deepEqual(ProcesosCon(carpeta), []);
    } finally {
        // Si la prueba hija no los cerró, los cierra esta: no quedan andando.
        for (const pid of ProcesosCon(carpeta)) {
            try {
                process.kill(Number(pid), "SIGKILL");
            } catch {}
        }
        fs.rmSync(carpeta, { recursive: true, force: true });
    }
});
