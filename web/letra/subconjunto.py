"""Arma la letra de la página: Liberation Sans Regular reducida a los caracteres que la página
usa, en WOFF2, con el nombre "Dalverin Sans".

La licencia de Liberation (SIL OFL 1.1) reserva el nombre "Liberation" (y "Arimo") para la
letra sin cambios: una versión reducida es una versión modificada y lleva otro nombre. El
aviso de derechos y la licencia quedan dentro de la letra (nombres 0, 13 y 14).

Uso: python3 subconjunto.py <LiberationSans-Regular.ttf> <caracteres.txt> <salida.woff2>
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NOMBRE = "Dalverin Sans"


def main(origen, caracteres, salida):
    with open(caracteres, encoding="utf-8") as archivo:
        texto = archivo.read()
    opciones = subset.Options()
    opciones.flavor = "woff2"
    # El interletraje (kern) cambia el ancho de los textos: sin él, las leyendas no medirían
    # lo mismo que en el escritorio. Las instrucciones de hinting no cambian los anchos y son
    # casi la mitad del archivo.
    opciones.layout_features = ["kern"]
    opciones.hinting = False
    opciones.name_IDs = [0, 1, 2, 4, 6, 13, 14]
    opciones.notdef_outline = True
    # La marca de la herramienta que armó la letra; no hace falta y el reductor la avisa.
    opciones.drop_tables += ["FFTM"]
    # Sin la fecha de hoy: la misma letra de entrada da el mismo archivo, byte por byte.
    letra = TTFont(origen, recalcTimestamp=False)
    reductor = subset.Subsetter(opciones)
    reductor.populate(text=texto)
    reductor.subset(letra)
    nombres = letra["name"]
    for registro in list(nombres.names):
        if registro.nameID in (1, 4):
            nombres.setName(NOMBRE, registro.nameID, registro.platformID, registro.platEncID,
                            registro.langID)
        elif registro.nameID == 6:
            nombres.setName(NOMBRE.replace(" ", ""), 6, registro.platformID, registro.platEncID,
                            registro.langID)
    letra.flavor = "woff2"
    letra.save(salida)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
