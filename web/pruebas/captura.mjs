// La captura de la página para docs/: el ejemplo típico, tecleado y calculado, en una pantalla
// de escritorio y, en la columna, en la de un teléfono de 360 px, entera; la ventana de su
// detalle del diseño, sola; y la de varios bobinados con el ejemplo de tres secundarios, sola.
// Uso: node captura.mjs <carpeta>
import path from "node:path";
import { AbrirNavegador, AbrirPagina, URL_PAGINA } from "./navegador.mjs";
import { EJEMPLO_DE_BOBINADOS } from "./calc.mjs";

const carpeta = process.argv[2] ?? "docs";
const navegador = await AbrirNavegador();
try {
    for (const [archivo, ancho, alto] of [["web.png", 640, 280], ["web-telefono.png", 360, 1180]]) {
        const pagina = await AbrirPagina(navegador, { idioma: "es-MX", ancho, alto });
        for (const [caja, texto] of [["Frecuencia", "50"], ["Tension1", "220"], ["Tension2", "12"], ["Corriente2", "2"]]) {
            await pagina.locator(`[id="${caja}"]`).click();
            await pagina.keyboard.type(texto);
        }
        await pagina.locator('#Form1 button[data-nombre="Calcular"]').click();
        await pagina.locator('#Form1 button[data-nombre="Borrar"]').waitFor();
        await pagina.locator('#Form1 button[data-nombre="Calcular"]').focus();
        await pagina.screenshot({ path: path.join(carpeta, archivo) });
        if (archivo === "web.png") {
            await pagina.setViewportSize({ width: 1280, height: 800 });
            await pagina.locator('#Form1 button[data-nombre="Detalle"]').click();
            // Sola: lo de detrás no asoma por el borde de la captura.
            await pagina.evaluate(() => (document.getElementById("Form1").style.visibility = "hidden"));
            await pagina.locator('.ventana[data-nombre="DetalleDelDiseno"]').screenshot({ path: path.join(carpeta, "web-detalle.png") });
        }
        await pagina.context().close();
    }
    {
        const pagina = await AbrirPagina(navegador, { idioma: "es-MX", ancho: 1280, alto: 800 });
        await pagina.goto(URL_PAGINA + "#bobinados=" + encodeURIComponent(JSON.stringify(JSON.parse(EJEMPLO_DE_BOBINADOS))));
        await pagina.evaluate(() => Dalverin.listo);
        const ventana = pagina.locator('.ventana[data-nombre="VariosBobinados"]');
        await ventana.locator(".bloque").first().waitFor();
        await pagina.evaluate(() => (document.getElementById("Form1").style.visibility = "hidden"));
        await ventana.screenshot({ path: path.join(carpeta, "web-bobinados.png") });
        await pagina.context().close();
    }
} finally {
    await navegador.close();
}
