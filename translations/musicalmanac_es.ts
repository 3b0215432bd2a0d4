<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TTableImportPage</name>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>La primera fila &amp;nombra las columnas</translation>
    </message>
    <message>
        <source>One row is one album</source>
        <translation>Una fila es un álbum</translation>
    </message>
    <message>
        <source>One row is one track</source>
        <translation>Una fila es una pista</translation>
    </message>
    <message>
        <source>Day, month, year (31/12/1999)</source>
        <translation>Día, mes, año (31/12/1999)</translation>
    </message>
    <message>
        <source>Month, day, year (12/31/1999)</source>
        <translation>Mes, día, año (12/31/1999)</translation>
    </message>
    <message>
        <source>Year, month, day (1999-12-31)</source>
        <translation>Año, mes, día (1999-12-31)</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 a 10</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Delimitador:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>D&amp;ates:</source>
        <translation>F&amp;echas:</translation>
    </message>
    <message>
        <source>Ra&amp;tings:</source>
        <translation>&amp;Valoraciones:</translation>
    </message>
    <message>
        <source>&amp;Columns go to:</source>
        <translation>&amp;Columnas a:</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Primeras filas</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Columna %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TfmProcess</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
