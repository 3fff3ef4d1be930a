// El separador decimal sale del idioma del navegador, como en el escritorio sale de la
// configuración regional: "," para es-ES, "." para es-MX o en. Se averigua después de la
// primera pintura: preparar Intl lleva decenas de milisegundos.

let separador = null;
export function Separador() {
    if (separador === null) {
        try {
            const parte = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === "decimal");
            separador = parte ? parte.value : ".";
        } catch {
            separador = ".";
        }
    }
    return separador;
}
