// La página ya se vio y lo que cuesta puede empezar: lo esperan la dirección, el trabajo sin
// conexión y las pruebas.

export let preparado;
export const preparacion = new Promise((listo) => (preparado = listo));
