// Los nombres de los campos, cómo se arma una hoja y la forma de la respuesta del enlace
// salen, al construir, de CamposHoja y de Enlace.h.

export const DATOS = window.DalverinDatos;
export const { nombres: CAMPOS, hoja: HojaDesde, textos: TextosDe, respuesta: RESPUESTA, detalle: DETALLE, bobinados: BOBINADOS } = DATOS;

export function HojaVacia() {
    return HojaDesde(["0", ...CAMPOS.map(() => "")], 0);
}

export const DATOS_DE_ENTRADA = DATOS.enLaDireccion.map(([campo]) => campo);

// Las elecciones, por nombre: [nombre, nombre en la dirección, por omisión, si es un
// número]. Se guardan con el punto, como en la dirección; al núcleo van con el separador
// de la página.
export const ELECCIONES = DATOS.elecciones;
